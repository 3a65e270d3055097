/*
 * Checks the editor's start-up decisions, each on its own. One test rejects screens that are too
 * small or have too few colours. Others turn raw command-line arguments into a request, validate
 * the custom size dialog's text input, and build the editor from a blank or over-full command
 * line. The last tests cover the save questions asked before exit and on their own. The pure
 * functions are called directly, while the editor cases go through EditorHarness, whose queued
 * prompt answers are used in order.
 */
#include "EditorHarness.h"
#include "dialogs/SizeInput.h"
#include "editor/StartUp.h"

#include <QFile>
#include <QTest>

// This lets the request kind be stored in a QTest data column.
Q_DECLARE_METATYPE(CommandLineRequest::Kind)

// Start-up checks, the command line, the size dialog's check and the prompts that guard work.
class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void refusesScreensThatCannotShowTheEditor_data() {
        QTest::addColumn<ScreenFacts>("screen");
        QTest::addColumn<QString>("text");
        const QString small = QStringLiteral("Glyphsmith requires a screen resolution of at least "
                                             "640 x 480 pixels.\n\nPlease adjust your screen "
                                             "resolution and try again.");
        const QString colours = QStringLiteral("Glyphsmith requires at least high color mode.\n\n"
                                               "Please adjust your color mode and try again.");
        // 639 wide or 479 high fails, so 640 by 480 is the inclusive minimum.
        QTest::newRow("narrow") << ScreenFacts{639, 480, 24} << small;
        QTest::newRow("low") << ScreenFacts{640, 479, 24} << small;
        // When a screen is both too small and too low in colour, only the size message comes back,
        // so size is checked first.
        QTest::newRow("small and 8-bit: size first") << ScreenFacts{320, 200, 8} << small;
        QTest::newRow("8-bit") << ScreenFacts{1024, 768, 8} << colours;
        // An empty text means no refusal: 16 bits at 640 by 480 is accepted.
        QTest::newRow("16-bit") << ScreenFacts{640, 480, 16} << QString();
    }
    void refusesScreensThatCannotShowTheEditor() {
        QFETCH(ScreenFacts, screen);
        QFETCH(QString, text);
        const std::optional<Message> refusal = environmentRefusal(screen);
        // The expected text being empty stands for "no refusal", so the optional's presence is
        // checked against that.
        QCOMPARE(refusal.has_value(), !text.isEmpty());
        if (!refusal)
            return;
        QCOMPARE(refusal->text, text);
        QCOMPARE(refusal->title, QStringLiteral("Glyphsmith - Error"));
        QCOMPARE(refusal->icon, MessageIcon::Critical);
        QCOMPARE(refusal->buttons, MessageButtons::Ok);
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLineRequest::Kind>("kind");
        QTest::addColumn<QString>("path");
        // No arguments at all means blank slots, while an empty or blank single argument means do
        // nothing.
        QTest::newRow("none") << QStringList() << CommandLineRequest::BlankSlots << "";
        QTest::newRow("one blank") << QStringList{" "} << CommandLineRequest::Nothing << "";
        QTest::newRow("empty") << QStringList{""} << CommandLineRequest::Nothing << "";
        // The surrounding quotes are stripped, and blanks inside the path are kept.
        QTest::newRow("quoted") << QStringList{"\"/tmp/my icons/a.ico\""}
                                << CommandLineRequest::OpenFile << "/tmp/my icons/a.ico";
        QTest::newRow("a name with blanks")
            << QStringList{"/tmp/my icons/a.ico"} << CommandLineRequest::OpenFile
            << "/tmp/my icons/a.ico";
        QTest::newRow("two quotes only")
            << QStringList{"\"\""} << CommandLineRequest::Nothing << "";
        // A single blank counts as nothing, but two blanks are kept as a path to open, as the
        // table pins it.
        QTest::newRow("two blanks") << QStringList{"  "} << CommandLineRequest::OpenFile << "  ";
        // Two arguments are never joined into one path, even if together they would form one.
        QTest::newRow("two names")
            << QStringList{"/tmp/my", "icons/a.ico"} << CommandLineRequest::TooManyFiles << "";
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        const CommandLineRequest request = parseCommandLine(arguments);
        QTEST(request.kind, "kind");
        QTEST(request.path, "path");
    }

    void sizeDialogInput_data() {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QSize>("size");
        const QString max = QStringLiteral("Maximun value: 230!");
        const QString min = QStringLiteral("Minimun value: 1!");
        const QString nan = QStringLiteral("Insert integer numbers!");
        // 230 and 1 are both accepted, so both limits are inclusive.
        QTest::newRow("230") << "230"
                             << "230"
                             << "" << QSize(230, 230);
        QTest::newRow("1") << "1"
                           << "1"
                           << "" << QSize(1, 1);
        QTest::newRow("231") << "231"
                             << "48" << max << QSize();
        QTest::newRow("height 300") << "48"
                                    << "300" << max << QSize();
        QTest::newRow("0") << "0"
                           << "48" << min << QSize();
        QTest::newRow("height 0") << "48"
                                  << "0" << min << QSize();
        QTest::newRow("-5") << "-5"
                            << "48" << min << QSize();
        QTest::newRow("letters") << "abc"
                                 << "48" << nan << QSize();
        QTest::newRow("empty") << "48"
                               << "" << nan << QSize();
        QTest::newRow("99999") << "99999"
                               << "48" << max << QSize();
        // Decimals are rounded half to even: 12.5 becomes 12 and 13.5 becomes 14.
        QTest::newRow("12.5 to even") << "12.5"
                                      << "13.5"
                                      << "" << QSize(12, 14);
        // When both fields are out of range, the maximum message wins, so that check comes first.
        QTest::newRow("too large and too small") << "500"
                                                 << "0" << max << QSize();
    }
    void sizeDialogInput() {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, message);
        QFETCH(QSize, size);
        // The result holds either a QSize or a SizeRejection; std::get throws if the other one is
        // present, which fails the row.
        const auto checked = checkCustomSize(width, height);
        if (message.isEmpty())
            QCOMPARE(std::get<QSize>(checked), size);
        else
            QCOMPARE(std::get<SizeRejection>(checked).message, message);
    }

    void blankCommandLineFillsSmallAndLarge() {
        // An empty argument list asks for blank slots.
        EditorHarness f{QStringList()};
        // The Small slot is drawn blank but holds no picture until it is selected, loaded or
        // built: "Build 32x32 from 16x16" has no source yet.
        QVERIFY(!f.editor.document().slot(SlotKind::Small).hasPicture);
        // The Small slot's image is still filled with the default background, even though it
        // counts as holding no picture.
        QCOMPARE(f.slotAt(SlotKind::Small, 15, 15), EditorHarness::defaultBackground);
        QVERIFY(f.editor.document().slot(SlotKind::Large).hasPicture);
        QVERIFY(!f.editor.document().slot(SlotKind::Custom).hasPicture);
        QCOMPARE(f.editor.document().slot(SlotKind::Small).image.size(), QSize(16, 16));
        QCOMPARE(f.editor.document().customCaption(), QStringLiteral("48x48"));
        QCOMPARE(f.editor.workspace().pathLabel, QStringLiteral("Untitled"));
        QVERIFY(!f.editor.document().modified);
    }

    // Two names are two files, never one path with a blank: the editor says so and starts blank.
    void twoFileNamesGiveAMessage() {
        // Two arguments give a TooManyFiles request. The editor reports it once, listing both
        // names, and starts as it would with blank slots.
        EditorHarness f{QStringList{"a.ico", "b.ico"}};
        QCOMPARE(f.prompts.texts(), QStringList{"Glyphsmith opens one icon file at a time and was "
                                                "given 2:\n\na.ico\nb.ico\n\nOpen them one after "
                                                "another."});
        QCOMPARE(f.editor.workspace().pathLabel, QStringLiteral("Untitled"));
        QVERIFY(f.editor.document().slot(SlotKind::Large).hasPicture);
    }

    void exitPrompt_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saveChosen");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("saveDialogs");
        QTest::newRow("unmodified: no question") << false << Answer::Yes << false << true << 0;
        QTest::newRow("No") << true << Answer::No << false << true << 0;
        QTest::newRow("Cancel") << true << Answer::Cancel << false << false << 0;
        QTest::newRow("Yes, save cancelled") << true << Answer::Yes << false << false << 1;
    }
    void exitPrompt() {
        QFETCH(bool, modified);
        QFETCH(Answer, answer);
        QFETCH(bool, closes);
        EditorHarness f;
        // Creates a temp.ico in the program folder so the exit path can be seen removing it.
        QFile leftover(f.programFolder.filePath(QStringLiteral("temp.ico")));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        int secondaryClosed = 0;
        connect(&f.editor, &Editor::closeSecondaryWindows, this, [&] { ++secondaryClosed; });

        // One stroke marks the document as modified, so the save question is asked.
        if (modified)
            f.stroke({{15, 15}});
        f.prompts.answers.push_back(answer);
        // exitRequested returns whether the window may close: true for an unmodified document or
        // No, and false for Cancel or a cancelled save.
        QCOMPARE(f.editor.exitRequested(), closes);
        if (modified) {
            QCOMPARE(f.prompts.texts(), QStringList{"Do you wish to save the current icon?"});
            QCOMPARE(f.prompts.messages.front().buttons, MessageButtons::YesNoCancel);
        } else {
            QVERIFY(f.prompts.messages.empty());
        }
        // Only a Yes opens the save file dialog; the harness has no file queued, so that save is
        // cancelled.
        QTEST(int(f.prompts.fileRequests.size()), "saveDialogs");
        // Whatever the answer, the leftover goes and the other windows close.
        QVERIFY(!leftover.exists());
        // The cleanup and the closing of secondary windows happen once on every row, even when the
        // exit is refused.
        QCOMPARE(secondaryClosed, 1);
    }

    void savePromptStopsWhenTheSaveDidNotHappen() {
        EditorHarness f;
        f.stroke({{15, 15}});
        // The answers are used one per call, in order.
        f.prompts.answers = {Answer::Yes, Answer::No, Answer::Cancel};
        // Yes followed by a cancelled save returns false, No returns true without saving, and
        // Cancel returns false.
        QVERIFY(!f.editor.savePrompt()); // Yes, then the save dialog is cancelled
        QVERIFY(f.editor.savePrompt());
        QVERIFY(!f.editor.savePrompt());
        // This question's text differs from the one asked on exit.
        QCOMPARE(f.prompts.texts(), QStringList(3, QStringLiteral("Save the current Icon?")));
    }
};

// No GUI application is needed here, because the editor cases need no windows.
QTEST_GUILESS_MAIN(StartUpTest)
#include "tst_startup.moc"
