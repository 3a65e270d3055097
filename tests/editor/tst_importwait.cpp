// While the import window waits, the command that opened it is suspended: the main window's keys,
// buttons, close box and pointer reach the editor but change nothing.
#include "ScriptedServices.h"
#include "editor/Editor.h"
#include "model/Raster.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {
const Colour background = Colour::fromRgb(240, 240, 240);
const Colour red = Colour::fromRgb(255, 0, 0);

// The import window as a user leaves it open: while it waits, `whileOpen` runs what the user
// does in the main window; then the window is closed without importing.
struct WaitingImporter : ImportPicker {
    std::function<void()> whileOpen;
    int shown = 0;
    std::optional<ImportResult> importArea(const ImportRequest&) override {
        ++shown;
        if (whileOpen)
            whileOpen();
        return std::nullopt;
    }
};

struct Waiting : ScriptedServices {
    WaitingImporter importer;
    QTemporaryDir programFolder;
    Editor editor{Services{prompts, prompts, importer, settings, clipboard, desktop}, background,
                  programFolder.path()};

    Waiting() {
        editor.startUp({QStringLiteral(" ")});
        editor.windowResized(layout::designClient);
    }
    void click(QPoint at) {
        editor.viewPressed(MouseButton::Left, {}, at);
        editor.viewReleased(MouseButton::Left, {}, at);
    }
};
} // namespace

class ImportWaitTest : public QObject {
    Q_OBJECT
private slots:
    void commandsDuringTheWaitChangeNothing() {
        Waiting w;
        w.click({15, 15}); // one black pixel at (1, 1)
        w.editor.chooseTool(Tool::AreaSelection);
        w.editor.viewPressed(MouseButton::Left, {}, {5, 5});
        w.editor.viewMoved(MouseButton::Left, {}, {35, 35});
        w.editor.viewReleased(MouseButton::Left, {}, {35, 35});
        QCOMPARE(w.editor.selection().stage(), AreaSelection::Stage::Captured);
        const QImage before = w.editor.document().workImage.copy();
        const std::size_t states = w.editor.workspace().history.undoList.size();

        int secondaryClosed = 0;
        connect(&w.editor, &Editor::closeSecondaryWindows, this, [&] { ++secondaryClosed; });
        bool closes = true;
        w.importer.whileOpen = [&] {
            QVERIFY(w.editor.importWaiting());
            w.editor.deleteSelection();
            w.editor.cancelSelection();
            w.editor.chooseTool(Tool::FloodFill);
            w.editor.fileCommand(FileCommand::New);
            w.editor.undo();
            w.click({55, 55});
            closes = w.editor.exitRequested();
        };
        // A picture larger than the 32 x 32 slot goes through the import window.
        w.clipboard.picture = raster::filled({64, 64}, red).convertToFormat(QImage::Format_ARGB32);
        w.editor.fileCommand(FileCommand::Paste);

        QCOMPARE(w.importer.shown, 1);
        QVERIFY(!w.editor.importWaiting());
        QVERIFY(!closes); // the close box closed the import window, not the main window
        QCOMPARE(secondaryClosed, 1);
        QCOMPARE(w.editor.document().workImage, before);
        QCOMPARE(w.editor.workspace().history.undoList.size(), states);
        QCOMPARE(w.editor.tools().tool(), Tool::AreaSelection);
        QCOMPARE(w.editor.selection().stage(), AreaSelection::Stage::Captured);
        QVERIFY(w.prompts.messages.empty());
    }
};

QTEST_GUILESS_MAIN(ImportWaitTest)
#include "tst_importwait.moc"
