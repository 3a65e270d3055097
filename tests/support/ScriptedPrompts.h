#pragma once

#include "dialogs/TextFace.h"
#include "import/ImportPicker.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"

#include <QMap>
#include <deque>
#include <vector>

// The user as a script: records every message and returns prepared answers, in order. A message
// without a prepared answer is answered Ok (or Cancel when it has no Ok button); a dialog
// without one is cancelled.
class ScriptedPrompts : public Messages, public Dialogs, public ImportPicker {
public:
    std::vector<Message> messages;
    std::deque<Answer> answers;
    std::deque<std::optional<FileChoice>> openChoices;
    std::deque<std::optional<FileChoice>> saveChoices;
    std::deque<std::optional<Colour>> colours;
    std::deque<std::optional<QSize>> sizes;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<Colour> colourPresets;
    std::deque<std::optional<ImportResult>> imports;
    std::vector<ImportRequest> importRequests;
    std::deque<FontAnswer> fonts;
    std::vector<QFont> fontPresets;
    // One use of the text dialog: its buttons run the dialog's own logic against the fonts and
    // colours above, in this order, then the typed text replaces Text1's and OK or Cancel closes.
    struct TextDialogUse {
        std::optional<QString> typed;
        bool ok = true;
        bool changeFont = false;
        bool changeColour = false;
    };
    std::deque<TextDialogUse> textUses;
    std::vector<TextEditing> textPresets; // what Text1 showed as each use began

    Answer message(const Message& message) override {
        messages.push_back(message);
        if (!answers.empty())
            return take(answers);
        const bool hasOk = message.buttons == MessageButtons::Ok ||
                           message.buttons == MessageButtons::OkCancel ||
                           message.buttons == MessageButtons::SaveAnywayCancel;
        return hasOk ? Answer::Ok : Answer::Cancel;
    }
    std::optional<FileChoice> openFile(const FileDialogRequest& request) override {
        fileRequests.push_back(request);
        return openChoices.empty() ? std::nullopt : take(openChoices);
    }
    std::optional<FileChoice> saveFile(const FileDialogRequest& request) override {
        fileRequests.push_back(request);
        return saveChoices.empty() ? std::nullopt : take(saveChoices);
    }
    std::optional<Colour> chooseColour(Colour preset) override {
        colourPresets.push_back(preset);
        return colours.empty() ? std::nullopt : take(colours);
    }
    std::optional<QSize> customSize(QSize) override {
        return sizes.empty() ? std::nullopt : take(sizes);
    }
    FontAnswer chooseFont(const QFont& preset) override {
        fontPresets.push_back(preset);
        return fonts.empty() ? FontAnswer(errors::make(errors::cancelled)) : take(fonts);
    }
    bool editText(TextEditing& editing, Colour transparent) override {
        textPresets.push_back(editing);
        if (textUses.empty())
            return false;
        const TextDialogUse use = take(textUses);
        if (use.changeFont)
            changeTextFont(editing, *this, *this);
        if (use.changeColour)
            changeTextColour(editing, *this, transparent);
        if (use.typed)
            editing.text = *use.typed;
        return use.ok;
    }

    int aboutShown = 0;
    void showAbout() override { ++aboutShown; }

    std::optional<ImportResult> importArea(const ImportRequest& request) override {
        importRequests.push_back(request);
        return imports.empty() ? std::nullopt : take(imports);
    }

    QStringList texts() const {
        QStringList result;
        for (const Message& m : messages)
            result << m.text;
        return result;
    }

private:
    template <typename T> static T take(std::deque<T>& queue) {
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

// Settings kept in memory.
class MemorySettings : public SettingsStore {
public:
    QMap<QString, QString> values;
    QString value(const QString& section, const QString& key) const override {
        return values.value(section + '/' + key);
    }
    void setValue(const QString& section, const QString& key, const QString& value) override {
        values[section + '/' + key] = value;
    }
};
