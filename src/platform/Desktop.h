#pragma once

#include <QString>
#include <QStringList>

// What the editor asks of the desktop besides the user: starting another program on a
// document, the desktop's default application for a document, and the machine-wide settings.
// The application hands in the Qt implementation; tests a scripted one.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Starts `program` with `arguments`, each handed over as it is (no shell, no splitting),
    // and does not wait for it. False when the program could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens the file at `path` in the application the desktop associates with its type. False
    // when the desktop has none or refuses.
    virtual bool openWithDefaultApplication(const QString& path) = 0;
    // The text of `key` in `group` ("a/b/c") of the machine-wide settings of "Glyphsmith";
    // empty when the value is absent.
    virtual QString machineSetting(const QString& group, const QString& key) const = 0;
};
