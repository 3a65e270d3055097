#pragma once

#include "platform/Desktop.h"

// The desktop through Qt: QProcess::startDetached, QDesktopServices and the system-scope
// QSettings of the organisation and application "Glyphsmith" (on Linux the files
// /etc/xdg/Glyphsmith/Glyphsmith.conf and /etc/xdg/Glyphsmith.conf, or the same names in the
// folders of XDG_CONFIG_DIRS).
class QtDesktop final : public Desktop {
public:
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openWithDefaultApplication(const QString& path) override;
    QString machineSetting(const QString& group, const QString& key) const override;
};
