#pragma once

#include "platform/Desktop.h"

#include <QMap>
#include <vector>

// A Desktop double: records every program start and every document opened, answers with the
// prepared results, and reads machine-wide settings from a map keyed "group/key".
class ScriptedDesktop : public Desktop {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };
    std::vector<Start> starts;
    QStringList opened;
    mutable QStringList settingsRead;
    QMap<QString, QString> machineSettings;
    bool startSucceeds = true;
    bool openSucceeds = true;

    bool startProgram(const QString& program, const QStringList& arguments) override {
        starts.push_back({program, arguments});
        return startSucceeds;
    }
    bool openWithDefaultApplication(const QString& path) override {
        opened << path;
        return openSucceeds;
    }
    QString machineSetting(const QString& group, const QString& key) const override {
        settingsRead << group + QLatin1Char('/') + key;
        return machineSettings.value(group + QLatin1Char('/') + key);
    }
};
