#pragma once

#include <QString>

// Message boxes: the one way the logic tells the user something or asks a question. The
// application hands in the Qt implementation; tests a scripted one.

enum class MessageIcon { None, Critical, Question, Warning, Information };
// SaveAnywayCancel: an OK button captioned "Save anyway", and Cancel.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, SaveAnywayCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

inline const QString applicationTitle = QStringLiteral("Glyphsmith");

class Messages {
public:
    virtual ~Messages() = default;

    virtual Answer message(const Message& message) = 0;

    // An OK box with the application title.
    void inform(const QString& text, MessageIcon icon = MessageIcon::None) {
        message({text, applicationTitle, icon, MessageButtons::Ok});
    }
};
