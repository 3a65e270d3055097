// The "HELP" button and its drop-down, through the editor and through the real window, and the
// window's title.
#include "EditorHarness.h"
#include "editor/WindowTitle.h"
#include "editor/ui/MainWindow.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QToolBar>
#include <QWindow>
#include <QtTest>

namespace {
// Writes a bare PDF header as help.pdf in the harness's program folder, which is enough for Help
// to find a guide. A failed open is recorded by QVERIFY but returns only from this helper, so the
// calling test goes on running.
void putGuideBeside(EditorHarness& h) {
    QFile guide(h.programFolder.filePath(QStringLiteral("help.pdf")));
    QVERIFY(guide.open(QIODevice::WriteOnly));
    guide.write("%PDF-1.4\n");
}

// Returns the first action whose data holds the given FileCommand, or nullptr when none does;
// callers check for null before use.
QAction* actionFor(const QList<QAction*>& actions, FileCommand command) {
    for (QAction* action : actions)
        if (action->data().value<FileCommand>() == command)
            return action;
    return nullptr;
}
} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    // With the guide in place, Help asks the desktop service to open exactly that one path, with
    // no message and no About box.
    void helpOpensTheGuideBesideTheProgram() {
        EditorHarness h;
        putGuideBeside(h);
        h.editor.fileCommand(FileCommand::Help);
        QCOMPARE(h.desktop.opened,
                 QStringList{h.programFolder.filePath(QStringLiteral("help.pdf"))});
        QVERIFY(h.prompts.messages.empty());
        QCOMPARE(h.prompts.aboutShown, 0);
    }

    // Without help.pdf, the only effect is one critical message: nothing is opened and nothing is
    // started.
    void helpWithoutAGuideSaysSo() {
        EditorHarness h;
        h.editor.fileCommand(FileCommand::Help);
        QCOMPARE(h.prompts.texts(), QStringList{QStringLiteral("Missing user's guide file!")});
        QCOMPARE(h.prompts.messages[0].icon, MessageIcon::Critical);
        QVERIFY(h.desktop.opened.isEmpty() && h.desktop.starts.empty());
    }

    // About counts one showing of the box and touches neither the desktop service nor the message
    // list.
    void aboutShowsTheBoxAndNothingElse() {
        EditorHarness h;
        h.editor.fileCommand(FileCommand::About);
        QCOMPARE(h.prompts.aboutShown, 1);
        QVERIFY(h.desktop.opened.isEmpty());
        QVERIFY(h.prompts.messages.empty());
    }

    // A plain label passes through unchanged, and a full path is cut down to its file name. Both
    // get the "[*]" placeholder that the window's modified state later fills in.
    void titleNamesTheFile_data() {
        QTest::addColumn<QString>("pathLabel");
        QTest::addColumn<QString>("title");
        QTest::newRow("new") << "Untitled"
                             << "Untitled[*] - Glyphsmith";
        QTest::newRow("path") << "/home/ann/My Icons/logo.ico"
                              << "logo.ico[*] - Glyphsmith";
    }
    void titleNamesTheFile() {
        QFETCH(QString, pathLabel);
        QFETCH(QString, title);
        QCOMPARE(windowTitleFor(pathLabel), title);
    }

    // Through the real window, the native title shows the placeholder as nothing while unmodified
    // and as "*" after an edit.
    void theWindowShowsNameAndModifiedMarkerAndHasTheHelpButton() {
        EditorHarness h;
        putGuideBeside(h);
        MainWindow window(h.editor);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("Untitled - Glyphsmith"));

        // One stroke marks the document modified, so the placeholder turns into "*".
        h.stroke({{5, 5}, {25, 5}});
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("Untitled* - Glyphsmith"));

        const QString saved = h.programFolder.filePath(QStringLiteral("logo.ico"));
        // A scripted save choice answers the Save As file request, so the save writes logo.ico
        // without a dialog and clears the modified mark.
        h.prompts.saveChoices.push_back(FileChoice{saved, 0});
        h.editor.fileCommand(FileCommand::SaveAs);
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("logo.ico - Glyphsmith"));

        auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        QVERIFY(toolbar);
        // The Help button is taken as the toolbar's last action, with a menu of exactly two
        // entries.
        QAction* help = toolbar->actions().last();
        QCOMPARE(help->data().value<FileCommand>(), FileCommand::Help);
        QCOMPARE(help->toolTip(), QStringLiteral("Help"));
        QVERIFY(help->menu());
        QCOMPARE(help->menu()->actions().size(), 2);
        QAction* helpEntry = actionFor(help->menu()->actions(), FileCommand::Help);
        QAction* aboutEntry = actionFor(help->menu()->actions(), FileCommand::About);
        QVERIFY(helpEntry && aboutEntry);
        QCOMPARE(helpEntry->text(), QStringLiteral("Help"));
        QCOMPARE(aboutEntry->text(), QStringLiteral("About"));

        // The button itself and its Help entry each open the guide once, hence two opened paths.
        // This needs the guide written by putGuideBeside above.
        help->trigger();
        helpEntry->trigger();
        QCOMPARE(h.desktop.opened.size(), 2);
        aboutEntry->trigger();
        QCOMPARE(h.prompts.aboutShown, 1);
    }
};

// QTEST_MAIN builds a full QApplication, which the shown window needs.
QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
