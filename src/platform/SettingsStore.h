#pragma once

#include <QString>

// The per-user text settings, addressed by section and key, of the application "Glyphsmith".
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Empty text when the key is missing.
    virtual QString value(const QString& section, const QString& key) const = 0;
    virtual void setValue(const QString& section, const QString& key, const QString& value) = 0;
};

// The store of the desktop user (QSettings, organisation and application "Glyphsmith").
class UserSettingsStore final : public SettingsStore {
public:
    QString value(const QString& section, const QString& key) const override;
    void setValue(const QString& section, const QString& key, const QString& value) override;
};

namespace settings {
inline const QString dialogSection = QStringLiteral("ComDiaSettings");
inline const QString openDirKey = QStringLiteral("cdOpenDirSetting");
inline const QString openIndexKey = QStringLiteral("cdOpenIndexSetting");
// The undo history's memory ceiling in megabytes, read at start-up.
inline const QString historySection = QStringLiteral("History");
inline const QString historyCeilingKey = QStringLiteral("ceilingMegabytes");
// How the view shows the image: "1" or "0".
inline const QString viewSection = QStringLiteral("View");
inline const QString gridKey = QStringLiteral("grid");
inline const QString checkerboardKey = QStringLiteral("checkerboard");
inline const QString darkPreviewsKey = QStringLiteral("darkPreviews");
} // namespace settings
