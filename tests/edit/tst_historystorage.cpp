// How the history keeps its states: deltas against the current image, checked bit for bit against
// a history of whole snapshots driven by the same calls.
#include "ScriptedServices.h"
#include "SnapshotHistory.h"
#include "edit/History.h"
#include "editor/Editor.h"
#include "model/Raster.h"
#include "platform/SettingsStore.h"

#include <QRandomGenerator>
#include <QTest>

namespace {
// The colour every test image starts as; resizes and slot switches fill new pixels with it too.
const Colour paper = Colour::fromRgb(240, 240, 240);

Colour randomColour(QRandomGenerator& rng) {
    // Few colours, so that edits often repaint a pixel with the colour it has.
    static const Colour palette[] = {paper, colours::black, Colour::fromRgb(255, 0, 0),
                                     Colour::fromRgb(0, 0, 255)};
    // bounded(4) yields 0 to 3, one index per palette entry; the count and the palette must change
    // together.
    return palette[rng.bounded(4)];
}

// Returns a rectangle wholly inside `within`, each side from 1 to min(largest, that side); callers
// pass sizes of at least 8, so every bound is positive.
QRect randomRect(QRandomGenerator& rng, QSize within, int largest) {
    const int w = 1 + int(rng.bounded(std::min(largest, within.width())));
    const int h = 1 + int(rng.bounded(std::min(largest, within.height())));
    // x ranges over 0 to width - w, so x + w never passes the edge: in 16 x 16 with w = 12, x is 0
    // to 4.
    return {int(rng.bounded(within.width() - w + 1)), int(rng.bounded(within.height() - h + 1)), w,
            h};
}

// A pencil stroke: a walk of up to 20 cells from a random start. Returns the cells' bounds.
QRect stroke(QImage& work, QRandomGenerator& rng) {
    QPoint p(int(rng.bounded(work.width())), int(rng.bounded(work.height())));
    const Colour ink = randomColour(rng);
    // Starting from the first cell means even a one-cell stroke returns a 1 x 1 rectangle.
    QRect bounds(p, QSize(1, 1));
    // The count is drawn once: 1 to 20 painted cells.
    for (int i = 1 + int(rng.bounded(20)); i > 0; --i) {
        raster::set(work, p.x(), p.y(), ink);
        bounds |= QRect(p, QSize(1, 1));
        // Each axis steps by -1, 0 or +1 and is clamped to the image, so the walk may stay put or
        // paint a cell again.
        p.rx() = std::clamp(p.x() + int(rng.bounded(3)) - 1, 0, work.width() - 1);
        p.ry() = std::clamp(p.y() + int(rng.bounded(3)) - 1, 0, work.height() - 1);
    }
    return bounds;
}

// Both histories, fed the same calls, and the work image the editor would hold.
struct TwinHistories {
    // The history under test; reference keeps whole images and is the standard the deltas must
    // match.
    UndoHistory deltas;
    SnapshotHistory reference;
    QImage work;

    // Records the blank paper image first, so undoList is never empty when mismatch reads back().
    explicit TwinHistories(QSize size) : work(raster::filled(size, paper)) { record({}); }

    // As the commit step would call it: with the changed rectangle, a larger one, or none.
    void record(std::optional<QRect> changed) {
        // Only the delta history receives the hint; the reference stores the whole image either
        // way, so any misuse of a hint shows up as a mismatch.
        deltas.recordState(work, changed);
        reference.recordState(work);
    }
    void press() {
        deltas.notePress();
        reference.notePress();
    }
    // Undo or Redo, and the editor's work image takes what they give.
    QString step(bool back) {
        // Both histories step the same way before anything is compared, so a failure leaves them
        // in the same step.
        const std::optional<QImage> got = back ? deltas.undo() : deltas.redo();
        const std::optional<QImage> want = back ? reference.undo() : reference.redo();
        // For example, an undo at the oldest state where only one side still returns an image.
        if (got.has_value() != want.has_value())
            return QStringLiteral("one history stepped, the other did not");
        if (got && !sameBits(*got, *want))
            return QStringLiteral("the image given differs");
        // The work image changes only when a state was given; a refused step leaves it as it was.
        if (got)
            work = *got;
        return {};
    }

    // Empty when the two agree on everything a caller can see.
    QString mismatch(bool everyState) const {
        // Sizes are checked first, so the indexing below stays in range for both histories.
        if (deltas.undoList.size() != reference.undoList.size() ||
            deltas.redoList.size() != reference.redoList.size())
            return QStringLiteral("list sizes %1/%2 against %3/%4")
                .arg(deltas.undoList.size())
                .arg(deltas.redoList.size())
                .arg(reference.undoList.size())
                .arg(reference.redoList.size());
        if (deltas.undoEnabled != reference.undoEnabled ||
            deltas.redoEnabled != reference.redoEnabled ||
            deltas.undoneCount != reference.undoneCount ||
            deltas.viewPressed != reference.viewPressed)
            return QStringLiteral("buttons or counters differ");
        // The current state is checked on every call; the walk over all states below is the costly
        // part.
        if (!sameBits(deltas.undoList.back(), reference.undoList.back()))
            return QStringLiteral("the current state differs");
        if (!everyState)
            return {};
        for (std::size_t i = 0; i < reference.undoList.size(); ++i) {
            if (!sameBits(deltas.undoList[i], reference.undoList[i]))
                return QStringLiteral("undo state %1 differs").arg(i);
        }
        for (std::size_t i = 0; i < reference.redoList.size(); ++i) {
            // Redo states are read through redoState(i) and compared with the reference's stored
            // snapshots.
            if (!sameBits(deltas.redoState(i), reference.redoList[i]))
                return QStringLiteral("redo state %1 differs").arg(i);
        }
        return {};
    }
};
} // namespace

class HistoryStorageTest : public QObject {
    Q_OBJECT
private slots:
    void runMarksTheFirstAndLastDifferenceOfARow_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // 70 columns: the row is compared in blocks of 16, with a tail of 6.
        QTest::newRow("one pixel, left edge") << 0 << 0;
        QTest::newRow("one pixel, right edge") << 69 << 69;
        QTest::newRow("whole row") << 0 << 69;
        // Columns 15 and 16 fall on either side of the first block border.
        QTest::newRow("across a block border") << 15 << 16;
        QTest::newRow("inside the tail") << 64 << 67;
        // 16 to 47 is exactly blocks two and three.
        QTest::newRow("whole blocks") << 16 << 47;
    }
    void runMarksTheFirstAndLastDifferenceOfARow() {
        QFETCH(int, first);
        QFETCH(int, last);
        const QImage before = raster::filled({70, 3}, paper);
        QImage after = before.copy();
        // When first equals last, both calls paint one pixel and the run has length 1.
        raster::set(after, first, 1, colours::black);
        raster::set(after, last, 1, colours::black);

        const StateDelta delta = diffStates(before, after);
        QCOMPARE(delta.runs.size(), std::size_t(1));
        QCOMPARE(delta.runs[0].y, 1);
        QCOMPARE(delta.runs[0].x, first);
        // The run spans from first to last, unchanged pixels between them included: 0 and 69 give
        // length 70.
        QCOMPARE(delta.runs[0].length, last - first + 1);

        QImage image = before.copy();
        // Forward then backward on the same image requires the delta to hold both old and new
        // values.
        applyForward(image, delta);
        QVERIFY(sameBits(image, after));
        applyBackward(image, delta);
        QVERIFY(sameBits(image, before));
    }

    void randomSequenceMatchesWholeSnapshots_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QSize>("size");
        QTest::newRow("32 x 32, seed 1") << 1u << QSize(32, 32);
        QTest::newRow("32 x 32, seed 2") << 2u << QSize(32, 32);
        QTest::newRow("16 x 16, seed 3") << 3u << QSize(16, 16);
        QTest::newRow("230 x 230, seed 4") << 4u << QSize(230, 230);
    }
    void randomSequenceMatchesWholeSnapshots() {
        QFETCH(quint32, seed);
        QFETCH(QSize, size);
        QRandomGenerator rng(seed);
        TwinHistories t(size);

        // Chances per step: 30% stroke, 8% bare press, 12% block or mirror, 4% unchanged record,
        // 22% undo, 20% redo, 2% resize, 2% slot switch.
        for (int i = 0; i < 500; ++i) {
            // The size before this step's change, so the random block fits the current image.
            const QSize now = t.work.size();
            const int roll = int(rng.bounded(100));
            QString failure;
            if (roll < 30) { // a pencil stroke in the view
                t.press();
                const QRect bounds = stroke(t.work, rng);
                const int hint = int(rng.bounded(3));
                // Hint 0 is the exact bounds, 1 grows them by 3 on each side and can reach past
                // the edges (a stroke at (0, 0) gives (-3, -3)), and 2 gives none.
                t.record(hint == 0   ? std::optional<QRect>(bounds)
                         : hint == 1 ? std::optional<QRect>(bounds.adjusted(-3, -3, 3, 3))
                                     : std::nullopt);
            } else if (roll < 38) { // a press that records nothing (the picker)
                t.press();
            } else if (roll < 50) { // a command that repaints a block, or mirrors the image
                if (rng.bounded(2)) {
                    const QRect block = randomRect(rng, now, 12);
                    raster::fill(t.work, block, randomColour(rng));
                    t.record(rng.bounded(2) ? std::optional<QRect>(block) : std::nullopt);
                } else {
                    // A mirror can change pixels anywhere, so it is recorded with no hint.
                    t.work = t.work.mirrored(true, false);
                    t.record(std::nullopt);
                }
            } else if (roll < 54) { // a command that changes nothing (copy)
                // An unchanged image is still recorded in both, so both must treat it alike.
                t.record(std::nullopt);
            } else if (roll < 76) {
                failure = t.step(true);
            } else if (roll < 96) {
                failure = t.step(false);
            } else if (roll < 98) { // a command that changes the size
                // Each side is 8 to 47.
                const QSize other(8 + int(rng.bounded(40)), 8 + int(rng.bounded(40)));
                t.work = raster::resizedBox(t.work, other, paper);
                t.record(std::nullopt);
            } else { // a slot switch
                // Both are cleared before the new image is recorded, like loading another slot;
                // the size is the row's own or 16 x 16.
                t.deltas.clearHistory();
                t.reference.clearHistory();
                t.work = raster::filled(rng.bounded(2) ? size : QSize(16, 16), paper);
                t.record(std::nullopt);
            }
            if (failure.isEmpty())
                failure = t.mismatch(i % 50 == 49);
            QVERIFY2(failure.isEmpty(),
                     qPrintable(QStringLiteral("step %1: %2").arg(i).arg(failure)));
        }
    }

    void ceilingDropsTheOldestStatesAndKeepsTheCurrentImage_data() {
        QTest::addColumn<int>("ceiling");
        // 32 * 32 * 4 = 4096 plus 6000 gives 10096 bytes.
        QTest::newRow("room for some states") << 32 * 32 * 4 + 6000;
        // 100 bytes is less than the single current image.
        QTest::newRow("less than the current image") << 100;
    }
    void ceilingDropsTheOldestStatesAndKeepsTheCurrentImage() {
        QFETCH(int, ceiling);
        QRandomGenerator rng(7);
        TwinHistories t({32, 32});
        // Only the delta history gets a ceiling; the reference keeps every state and records what
        // was dropped.
        t.deltas.setCeiling(std::size_t(ceiling));
        const int strokes = 300;
        for (int i = 0; i < strokes; ++i) {
            t.press();
            t.record(stroke(t.work, rng));
            // The limit may be exceeded only when the current state alone is left, as happens with
            // the 100-byte row.
            QVERIFY(t.deltas.bytesHeld() <= std::size_t(ceiling) || t.deltas.undoList.size() == 1);
            QVERIFY(sameBits(t.deltas.undoList.back(), t.work));
        }

        // The newest states are kept, exactly as recorded.
        const std::size_t kept = t.deltas.undoList.size();
        // 300 strokes must not all fit, so at least one state has to have been dropped.
        QVERIFY(kept < std::size_t(strokes));
        // Counts how many of the oldest states were dropped, so index skipped in the reference is
        // the oldest state kept.
        const std::size_t skipped = t.reference.undoList.size() - kept;
        for (std::size_t i = 0; i < kept; ++i)
            QVERIFY(sameBits(t.deltas.undoList[i], t.reference.undoList[skipped + i]));

        // Undo stops at the oldest state kept.
        for (std::size_t i = 1; i < kept; ++i)
            QVERIFY(t.deltas.undo());
        // After kept - 1 undos the oldest kept state is current and no further undo is allowed.
        QVERIFY(!t.deltas.undoEnabled);
        QVERIFY(!t.deltas.undo());
        QVERIFY(sameBits(t.deltas.undoList.back(), t.reference.undoList[skipped]));

        // With no room at all, the undone states go too, and the current image still stays.
        const QImage current = t.deltas.undoList.back().copy();
        // With a ceiling of 0, the redo states from the undos above go too, leaving only the
        // current image.
        t.deltas.setCeiling(0);
        QCOMPARE(t.deltas.undoList.size(), std::size_t(1));
        QVERIFY(t.deltas.redoList.empty());
        QVERIFY(!t.deltas.undoEnabled);
        QVERIFY(!t.deltas.redoEnabled);
        QVERIFY(sameBits(t.deltas.undoList.back(), current));
    }

    void ceilingSettingInMegabytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qulonglong>("bytes");
        // Any text that is not a positive whole number falls back to the default.
        const qulonglong fallback = UndoHistory::defaultCeiling;
        QTest::newRow("missing") << QString() << fallback;
        QTest::newRow("not a number") << QStringLiteral("lots") << fallback;
        QTest::newRow("zero") << QStringLiteral("0") << fallback;
        QTest::newRow("negative") << QStringLiteral("-5") << fallback;
        QTest::newRow("a fraction") << QStringLiteral("1.5") << fallback;
        // Shifting by 20 multiplies by 1048576, so 64 becomes 67108864 bytes.
        QTest::newRow("64") << QStringLiteral("64") << (qulonglong(64) << 20);
        // Blanks around the number are ignored.
        QTest::newRow("with blanks") << QStringLiteral(" 512 ") << (qulonglong(512) << 20);
    }
    void ceilingSettingInMegabytes() {
        QFETCH(QString, text);
        QFETCH(qulonglong, bytes);
        QCOMPARE(qulonglong(historyCeilingFromSetting(text)), bytes);
    }

    void editorTakesTheCeilingFromTheSettingsStore() {
        ScriptedServices desktop;
        desktop.settings.setValue(settings::historySection, settings::historyCeilingKey,
                                  QStringLiteral("3"));
        Editor editor(desktop.services(), paper, QStringLiteral("/nonexistent"));
        editor.startUp({QStringLiteral(" ")});
        // The stored "3" reaches the workspace history as 3 << 20 = 3145728 bytes.
        QCOMPARE(editor.workspace().history.ceiling(), std::size_t(3) << 20);
    }
};

QTEST_GUILESS_MAIN(HistoryStorageTest)
#include "tst_historystorage.moc"
