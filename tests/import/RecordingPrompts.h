/*
 * A Prompts double for tests that keeps every message in the public messages list in call order,
 * answers each with Ok, and declines every file, colour, size and import dialog by returning no
 * value.
 */
#pragma once

#include "platform/Prompts.h"

#include <QList>

// Answers every message with OK and records it; the import tests need nothing else.
class RecordingPrompts : public Prompts {
public:
    QList<Message> messages;

    Answer message(const Message& message) override {
        messages.append(message);
        return Answer::Ok;
    }
    std::optional<FileChoice> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<FileChoice> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<Colour> chooseColour(Colour) override { return std::nullopt; }
    std::optional<QSize> customSize(QSize) override { return std::nullopt; }
    std::optional<ImportResult> importArea(const ImportRequest&) override { return std::nullopt; }

    // Gives the recorded texts oldest first, so a single QStringList comparison checks the whole
    // exchange.
    QStringList texts() const {
        QStringList result;
        for (const Message& message : messages)
            result.append(message.text);
        return result;
    }
};
