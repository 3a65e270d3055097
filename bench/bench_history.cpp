// The undo history on the largest image (230 x 230): 1,000 pencil strokes of 20 cells, then 1,000
// undos and 1,000 redos, kept as deltas against the same work kept as whole snapshots.
//
// A snapshot costs nothing when it is recorded: it shares the work image's pixels, and the copy
// happens when the next stroke writes into the work image. So the time that compares with a
// delta's recordState is the whole stroke, painting included; both are given.
#include "ScriptedServices.h"
#include "SnapshotHistory.h"
#include "edit/History.h"
#include "editor/Editor.h"
#include "model/Raster.h"
#include "platform/SettingsStore.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {
constexpr QSize largest{230, 230};
// Every strokes run records 1,000 strokes, and each undo and redo pass walks that many steps. The
// editor benchmark below also uses cellsPerStroke as the length of its pencil walks.
constexpr int strokeCount = 1000;
constexpr int cellsPerStroke = 20;
const Colour background = Colour::fromRgb(240, 240, 240);

using Clock = std::chrono::steady_clock;

// Returns a double so that nanosecond sums over many iterations can be added up and then divided
// by a step count without integer truncation.
double nanoseconds(Clock::duration d) {
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

// The cells are kept in the order they are painted. The bounds are the union of a 1 x 1 rectangle
// per cell, so they are the smallest rectangle that covers the stroke.
struct Stroke {
    std::vector<QPoint> cells;
    Colour ink;
    QRect bounds;
};

// Random walks of 20 cells, the same every run.
const std::vector<Stroke>& allStrokes() {
    // The lambda runs once, on the first call, with the fixed seed 15. Every benchmark and every
    // iteration therefore paints the same strokes.
    static const std::vector<Stroke> all = [] {
        QRandomGenerator rng(15);
        // One of the inks is the background. A stroke in it over untouched cells writes the colour
        // already there, so the histories also see strokes that change nothing.
        const Colour inks[] = {colours::black, Colour::fromRgb(255, 0, 0),
                               Colour::fromRgb(0, 0, 255), background};
        std::vector<Stroke> made;
        for (int s = 0; s < strokeCount; ++s) {
            // bounded(4) gives 0 to 3, so each stroke takes one of the four inks.
            Stroke stroke{{}, inks[rng.bounded(4)], {}};
            QPoint p(int(rng.bounded(largest.width())), int(rng.bounded(largest.height())));
            for (int i = 0; i < cellsPerStroke; ++i) {
                stroke.cells.push_back(p);
                stroke.bounds |= QRect(p, QSize(1, 1));
                // bounded(3) - 1 moves -1, 0 or +1 on each axis, clamped to the image. At x = 0 a
                // step of -1 stays at 0, so a stroke may paint the same cell twice.
                p.rx() = std::clamp(p.x() + int(rng.bounded(3)) - 1, 0, largest.width() - 1);
                p.ry() = std::clamp(p.y() + int(rng.bounded(3)) - 1, 0, largest.height() - 1);
            }
            made.push_back(std::move(stroke));
        }
        return made;
    }();
    return all;
}

// Writes straight into the work image with no history. The record that follows is what captures
// the change.
void paint(QImage& work, const Stroke& stroke) {
    for (const QPoint& p : stroke.cells)
        raster::set(work, p.x(), p.y(), stroke.ink);
}

// How the commit step calls each history: with the stroke's bounds where it knows them.
enum class Hint { none, bounds };

// The stroke is ignored because a snapshot stores the whole image.
void record(SnapshotHistory& history, const QImage& work, const Stroke&) {
    history.recordState(work);
}
void record(UndoHistory& history, const QImage& work, const Stroke& stroke, Hint hint) {
    // With no rectangle, as in the Compared benchmark, the history is given no area for the
    // change.
    history.recordState(work,
                        hint == Hint::bounds ? std::optional<QRect>(stroke.bounds) : std::nullopt);
}

// 1,000 strokes from a blank image; `recordNs` sums the time spent in recordState alone.
template <typename History, typename... HintArg>
void drawStrokes(History& history, QImage& work, double& recordNs, HintArg... hint) {
    // The blank image is recorded first, so the first stroke has a state to go back to. This
    // record is not timed.
    history.recordState(work);
    for (const Stroke& stroke : allStrokes()) {
        paint(work, stroke);
        const Clock::time_point start = Clock::now();
        // For snapshots the pack expands to nothing and picks the two-argument overload. For
        // UndoHistory it passes the one Hint.
        record(history, work, stroke, hint...);
        recordNs += nanoseconds(Clock::now() - start);
    }
}

template <typename History, typename... HintArg>
void runStrokes(benchmark::State& state, HintArg... hint) {
    // recordNs adds up over all iterations. Each iteration starts a fresh history and a fresh
    // blank image, so every iteration records the same 1,000 strokes.
    double recordNs = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        History history;
        QImage work = raster::filled(largest, background);
        drawStrokes(history, work, recordNs, hint...);
        bytes = history.bytesHeld();
        benchmark::DoNotOptimize(work.constBits());
    }
    const double strokesRun = double(state.iterations()) * strokeCount;
    // A rate on the stroke count, inverted, is the whole iteration time per stroke, painting
    // included. For example, 3 iterations in 1.5 s make 3,000 strokes, which is 0.5 ms a stroke.
    state.counters["per_stroke_s"] =
        benchmark::Counter(strokesRun, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Only the time inside record, averaged over the same strokes.
    state.counters["recordState_ns"] = recordNs / strokesRun;
    // The figure comes from the last iteration.
    state.counters["bytes_held"] = double(bytes);
}

void BM_Strokes_Snapshots(benchmark::State& state) {
    runStrokes<SnapshotHistory>(state);
}
BENCHMARK(BM_Strokes_Snapshots)->Unit(benchmark::kMillisecond);

void BM_Strokes_Deltas_WithRect(benchmark::State& state) {
    runStrokes<UndoHistory>(state, Hint::bounds);
}
BENCHMARK(BM_Strokes_Deltas_WithRect)->Unit(benchmark::kMillisecond);

void BM_Strokes_Deltas_Compared(benchmark::State& state) {
    runStrokes<UndoHistory>(state, Hint::none);
}
BENCHMARK(BM_Strokes_Deltas_Compared)->Unit(benchmark::kMillisecond);

// 1,000 undos and 1,000 redos after the strokes; the work image takes each step's image, as the
// editor's does.
template <typename History, typename... HintArg>
void undoRedo(benchmark::State& state, HintArg... hint) {
    // The strokes are drawn once, outside the timed loop. Each iteration undoes all 1,000 and
    // redoes all 1,000, which leaves the history where it began, so the next iteration repeats the
    // same steps.
    History history;
    QImage work = raster::filled(largest, background);
    double ignored = 0;
    drawStrokes(history, work, ignored, hint...);
    double undoNs = 0;
    double redoNs = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        for (int i = 0; i < strokeCount; ++i)
            work = *history.undo();
        undoNs += nanoseconds(Clock::now() - start);
        start = Clock::now();
        for (int i = 0; i < strokeCount; ++i)
            work = *history.redo();
        redoNs += nanoseconds(Clock::now() - start);
        benchmark::DoNotOptimize(work.constBits());
    }
    // Each counter is an average per step over all iterations.
    const double steps = double(state.iterations()) * strokeCount;
    state.counters["undo_ns"] = undoNs / steps;
    state.counters["redo_ns"] = redoNs / steps;
}

void BM_UndoRedo_Snapshots(benchmark::State& state) {
    undoRedo<SnapshotHistory>(state);
}
BENCHMARK(BM_UndoRedo_Snapshots)->Unit(benchmark::kMillisecond);

void BM_UndoRedo_Deltas(benchmark::State& state) {
    undoRedo<UndoHistory>(state, Hint::bounds);
}
BENCHMARK(BM_UndoRedo_Deltas)->Unit(benchmark::kMillisecond);

// The yardstick for a step: one copy of the whole image.
void BM_Baseline_WholeImageCopy(benchmark::State& state) {
    const QImage image = raster::filled(largest, background);
    for (auto _ : state) {
        QImage copy = image.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_Baseline_WholeImageCopy);

// 100,000 random edits through the editor's handlers, as the window calls them, on the Custom
// slot at 230 x 230: pencil strokes, flood fills, filled boxes, undos and redos. The history must
// stay under its ceiling: the default one, and a small one that these edits reach.
struct StartedEditor : ScriptedServices {
    Editor editor{services(), background, QStringLiteral("/nonexistent")};
    explicit StartedEditor(std::size_t ceilingMegabytes) {
        // The ceiling is stored in the settings, in megabytes, before startUp.
        settings.setValue(settings::historySection, settings::historyCeilingKey,
                          QString::number(ceilingMegabytes));
        editor.startUp({QStringLiteral(" ")});
        editor.windowResized(layout::designClient);
        editor.chooseMode(iconmode::listIndex(IconMode::AnySize));
        // This is the size the scripted prompt answers when the Custom selector's double click
        // asks for one.
        prompts.sizes.push_back(largest);
        editor.customSelectorDoubleClicked();
    }
};

void BM_RandomEdits_Editor(benchmark::State& state) {
    const int edits = int(state.range(0));
    const std::size_t ceilingMegabytes = std::size_t(state.range(1));
    std::size_t peak = 0;
    std::size_t states = 0;
    std::size_t ceiling = 0;
    for (auto _ : state) {
        StartedEditor s(ceilingMegabytes);
        Editor& e = s.editor;
        // Read back from the editor's history, in the same bytes as bytesHeld, so the two can be
        // compared at the end.
        ceiling = e.workspace().history.ceiling();
        QRandomGenerator rng(100);
        const int cell = e.workspace().cellSize;
        // Maps a cell to the centre of its square in the view. At cellSize 4, cell (3, 0) becomes
        // (14, 2).
        const auto viewPoint = [&](QPoint c) {
            return QPoint(c.x() * cell + cell / 2, c.y() * cell + cell / 2);
        };
        const auto randomCell = [&] {
            return QPoint(int(rng.bounded(largest.width())), int(rng.bounded(largest.height())));
        };
        for (int i = 0; i < edits; ++i) {
            // A colour is queued for every edit, and the double click on the left colour takes it,
            // so the ink changes from edit to edit.
            s.prompts.colours.push_back(
                Colour::fromRgb(int(rng.bounded(256)), int(rng.bounded(256)), 0));
            e.leftColourDoubleClicked();
            // A roll of 0 to 99 splits the edits into 50% pencil strokes, 10% flood fills, 10%
            // filled rectangles, 15% undos and 15% redos.
            const int roll = int(rng.bounded(100));
            if (roll < 50) {
                e.chooseTool(Tool::Pencil);
                QPoint c = randomCell();
                const QPoint start = viewPoint(c);
                e.viewPressed(MouseButton::Left, {}, {start.x(), start.y()});
                // The same clamped random walk as the strokes above, here sent through the view as
                // mouse moves.
                for (int k = 0; k < cellsPerStroke; ++k) {
                    c.rx() = std::clamp(c.x() + int(rng.bounded(3)) - 1, 0, largest.width() - 1);
                    c.ry() = std::clamp(c.y() + int(rng.bounded(3)) - 1, 0, largest.height() - 1);
                    const QPoint v = viewPoint(c);
                    e.viewMoved(MouseButton::Left, {}, {v.x(), v.y()});
                }
                const QPoint end = viewPoint(c);
                e.viewReleased(MouseButton::Left, {}, {end.x(), end.y()});
            } else if (roll < 60) {
                e.chooseTool(Tool::FloodFill);
                const QPoint v = viewPoint(randomCell());
                e.viewPressed(MouseButton::Left, {}, {v.x(), v.y()});
                e.viewReleased(MouseButton::Left, {}, {v.x(), v.y()});
            } else if (roll < 70) {
                e.chooseTool(Tool::FilledRectangle);
                const QPoint from = viewPoint(randomCell());
                const QPoint to = viewPoint(randomCell());
                e.viewPressed(MouseButton::Left, {}, {from.x(), from.y()});
                e.viewMoved(MouseButton::Left, {}, {to.x(), to.y()});
                e.viewReleased(MouseButton::Left, {}, {to.x(), to.y()});
            } else if (roll < 85) {
                e.undo();
            } else {
                e.redo();
            }
            // Sampled after each whole edit, so this is the peak between edits.
            peak = std::max(peak, e.workspace().history.bytesHeld());
        }
        // Counts the undo and redo lists of the last iteration. With Iterations(1), that is the
        // only iteration.
        states = e.workspace().history.undoList.size() + e.workspace().history.redoList.size();
    }
    state.counters["peak_bytes"] = double(peak);
    state.counters["ceiling_bytes"] = double(ceiling);
    state.counters["states_kept"] = double(states);
    if (peak > ceiling)
        state.SkipWithError("the history passed its ceiling");
}
// The ceiling is given in megabytes. defaultCeiling >> 20 turns its bytes into megabytes, so 64 <<
// 20 bytes would become 64. One iteration each, since a run is 100,000 edits.
BENCHMARK(BM_RandomEdits_Editor)
    ->ArgNames({"edits", "ceiling_MB"})
    ->Args({100000, UndoHistory::defaultCeiling >> 20})
    ->Args({100000, 16})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
