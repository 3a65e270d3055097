/*
 * Answers the Desktop interface through Qt: a detached process, the default application for a
 * local file, and a value from the machine-wide settings.
 */
#include "desktop/QtDesktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QSettings>
#include <QUrl>

bool QtDesktop::startProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool QtDesktop::openWithDefaultApplication(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString QtDesktop::machineSetting(const QString& group, const QString& key) const {
    // System scope reads the machine-wide settings files, not the user's.
    const QSettings machine(QSettings::SystemScope, QStringLiteral("Glyphsmith"),
                            QStringLiteral("Glyphsmith"));
    // Group and key are joined with '/', so group "A/B" and key "Default" read "A/B/Default".
    const QVariant value = machine.value(group + QLatin1Char('/') + key);
    // An unquoted comma makes the settings file's value a list; the text had the commas.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}
