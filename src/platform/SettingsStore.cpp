/*
 * Reads and writes per-user text settings through QSettings for organisation and application
 * "Glyphsmith", each stored at the key "section/key"; each call builds its own QSettings object.
 */
#include "platform/SettingsStore.h"

#include <QSettings>

namespace {
QString path(const QString& section, const QString& key) {
    return section + '/' + key;
}
QSettings userSettings() {
    return QSettings(QSettings::UserScope, QStringLiteral("Glyphsmith"),
                     QStringLiteral("Glyphsmith"));
}
} // namespace

QString UserSettingsStore::value(const QString& section, const QString& key) const {
    // A missing key yields an invalid QVariant, which converts to empty text.
    return userSettings().value(path(section, key)).toString();
}

void UserSettingsStore::setValue(const QString& section, const QString& key, const QString& value) {
    userSettings().setValue(path(section, key), value);
}
