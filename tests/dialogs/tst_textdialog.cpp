/*
 * Tests the text tool's face choices and its entry form. changeTextFont and changeTextColour
 * change a TextEditing value through ScriptedPrompts, which hands out queued font and colour
 * answers, records the preset each prompt was opened with and collects the messages shown.
 * TextDialog is the form itself: load fills Text1 with the text, font and colour, and Return or
 * Escape closes it. Its font and colour buttons only emit signals, and showFace applies a new face
 * afterwards.
 */
#include "ScriptedPrompts.h"
#include "dialogs/TextFace.h"
#include "dialogs/ui/TextDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
const Colour grey = Colour::fromRgb(192, 192, 192);
const Colour green = Colour::fromRgb(0, 128, 0);

// A font with every style flag set, so a comparison catches any flag lost on the way.
QFont chosenFont() {
    QFont font(QStringLiteral("DejaVu Serif"), 14);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    font.setStrikeOut(true);
    return font;
}
} // namespace

class TextDialogTest : public QObject {
    Q_OBJECT
private slots:
    // "Change Font": the dialog opens on Text1's font; only a chosen font changes it, and only a
    // failure other than a cancel is shown.
    void changeFont_data() {
        // Each FontAnswer holds either a chosen font or an error built by errors::make.
        QTest::addColumn<FontAnswer>("answer");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("chosen") << FontAnswer(chosenFont()) << chosenFont() << QStringList();
        QTest::newRow("cancelled") << FontAnswer(errors::make(errors::cancelled))
                                   << TextEditing::defaultFont() << QStringList();
        // Only this failure is shown, formatted with its number and text; the cancelled row leaves
        // the message list empty.
        QTest::newRow("failed") << FontAnswer(errors::make(errors::outOfMemory))
                                << TextEditing::defaultFont()
                                << QStringList{QStringLiteral("Error # 7 - Out of memory")};
    }
    void changeFont() {
        QFETCH(FontAnswer, answer);
        ScriptedPrompts prompts;
        prompts.fonts.push_back(answer);
        TextEditing editing;
        editing.colour = green;
        changeTextFont(editing, prompts, prompts);
        // The font prompt is opened once, preset with the font the editing state started with.
        QCOMPARE(prompts.fontPresets, std::vector<QFont>{TextEditing::defaultFont()});
        QTEST(editing.font, "font");
        QTEST(prompts.texts(), "shown");
        // Changing the font leaves the colour and the default text "Text" untouched.
        QCOMPARE(editing.colour, green);
        QCOMPARE(editing.text, QStringLiteral("Text"));
    }

    void changeColour_data() {
        QTest::addColumn<std::optional<Colour>>("answer");
        QTest::addColumn<Colour>("colour");
        QTest::newRow("chosen") << std::optional<Colour>(green) << green;
        // Cancelling keeps the starting colour, black, which is also the prompt's preset.
        QTest::newRow("cancelled") << std::optional<Colour>() << colours::black;
        // grey is passed as the transparent colour, so choosing grey itself comes back one green
        // step higher: 192, 193, 192.
        QTest::newRow("transparent is moved off")
            << std::optional<Colour>(grey) << Colour::fromRgb(192, 193, 192);
    }
    void changeColour() {
        QFETCH(std::optional<Colour>, answer);
        ScriptedPrompts prompts;
        prompts.colours.push_back(answer);
        TextEditing editing;
        changeTextColour(editing, prompts, grey);
        QCOMPARE(prompts.colourPresets, std::vector<Colour>{colours::black});
        QTEST(editing.colour, "colour");
    }

    // Typing replaces the selected text; Return is OK, Escape is Cancel.
    void form4Keys_data() {
        QTest::addColumn<int>("closingKey");
        QTest::addColumn<int>("result");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void form4Keys() {
        QFETCH(int, closingKey);
        TextDialog form;
        TextEditing editing;
        editing.font = chosenFont();
        editing.colour = green;
        form.load(editing);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* text1 = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
        QVERIFY(text1);
        // load selects the whole text, so the typed keys replace it rather than append to it.
        QCOMPARE(text1->selectedText(), QStringLiteral("Text"));
        QCOMPARE(text1->font(), chosenFont());
        QCOMPARE(text1->palette().color(QPalette::Text), green.toQColor());
        // Typing "2x" over the selection leaves exactly "2x". form.text() still returns it after
        // the form has closed, whichever key closed it.
        QTest::keyClicks(text1, QStringLiteral("2x"));
        QTest::keyClick(text1, Qt::Key(closingKey));
        QTEST(form.result(), "result");
        QVERIFY(!form.isVisible());
        QCOMPARE(form.text(), QStringLiteral("2x"));
    }

    // The buttons beside the text only report their clicks; the new face is shown in Text1,
    // which takes the keys again.
    void form4ButtonsReportTheirClicks() {
        TextDialog form;
        form.load(TextEditing{});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy font(&form, &TextDialog::cmdFontClicked);
        QSignalSpy colour(&form, &TextDialog::cmdColourClicked);
        auto* cmdFont = form.findChild<QPushButton*>(QStringLiteral("cmdFont"));
        auto* cmdColour = form.findChild<QPushButton*>(QStringLiteral("cmdColour"));
        QTest::mouseClick(cmdFont, Qt::LeftButton);
        QTest::mouseClick(cmdColour, Qt::LeftButton);
        QCOMPARE(font.count(), 1);
        QCOMPARE(colour.count(), 1);
        // Clicking moves focus to the last clicked button. showFace hands focus back to Text1, and
        // the typed "!" is then appended to "Text" rather than replacing it.
        QCOMPARE(form.focusWidget(), cmdColour);
        form.showFace(chosenFont(), green);
        auto* text1 = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
        QCOMPARE(form.focusWidget(), text1);
        QTest::keyClicks(text1, QStringLiteral("!"));
        QCOMPARE(form.text(), QStringLiteral("Text!"));
        QCOMPARE(text1->font(), chosenFont());
    }
};

QTEST_MAIN(TextDialogTest)
#include "tst_textdialog.moc"
