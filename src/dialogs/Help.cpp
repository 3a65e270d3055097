#include "dialogs/Help.h"

#include "platform/Desktop.h"

#include <QDir>
#include <QFileInfo>

#ifndef GLYPHSMITH_INSTALLED_GUIDE_FOLDER
#define GLYPHSMITH_INSTALLED_GUIDE_FOLDER "../share/doc/glyphsmith"
#endif

namespace help {

QString installedGuideFolder() {
    return QStringLiteral(GLYPHSMITH_INSTALLED_GUIDE_FOLDER);
}

QStringList guideCandidates(const QString& programFolder, const QString& guideFolder) {
    const QDir program(programFolder);
    return {program.filePath(guideFileName),
            QDir::cleanPath(program.filePath(guideFolder + QLatin1Char('/') + guideFileName))};
}

QString findGuide(const QStringList& candidates) {
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile())
            return candidate;
    return {};
}

} // namespace help

QString readMachineRegistryString(const Desktop& desktop, const QString& keyPath,
                                  const QString& valueName) {
    QString group = keyPath;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString key = valueName.isEmpty() ? QStringLiteral("Default") : valueName;
    const QString value = desktop.machineSetting(group, key);
    return value.size() > 1 ? value : QString();
}

std::optional<Message> showHelp(Desktop& desktop, const QStringList& guideCandidates) {
    const Message failure{help::missingGuideMessage, applicationTitle, MessageIcon::Critical,
                          MessageButtons::Ok};
    // A reader started on a missing file would report it in its own words, or not at all.
    const QString guide = help::findGuide(guideCandidates);
    if (guide.isEmpty())
        return failure;

    // The recorded path keeps its case: where file names are case-sensitive an upper-cased
    // path names another file, and where they are not the case changes nothing.
    const QString reader = readMachineRegistryString(desktop, help::readerKeyPath, QString());
    // The document is one argument of its own, so a folder with blanks or shell characters
    // reaches the reader whole.
    const bool started = reader.isEmpty() ? desktop.openWithDefaultApplication(guide)
                                          : desktop.startProgram(reader, {guide});
    if (!started)
        return failure;
    return std::nullopt;
}
