#pragma once

#include <QImage>
#include <QRect>
#include <QtGlobal>
#include <cstddef>
#include <optional>
#include <vector>

// The change between two states of the work image, held so that it turns either state into the
// other.
//
// Where both states have one size and one 32-bit format, the delta keeps only the rows that
// differ, each as one run from its first to its last differing pixel, with the old pixels XOR the
// new ones: XORing the run into either state gives the other, bit for bit. Where the size or the
// format changes, it keeps both states whole (a keyframe).
struct StateDelta {
    struct Run {
        int y = 0;
        int x = 0;
        int length = 0;
    };
    std::vector<Run> runs;      // top to bottom, at most one per row
    std::vector<quint32> flips; // the runs' pixels, old XOR new, run after run

    bool keyframe = false;
    QImage before; // both whole, only in a keyframe
    QImage after;

    bool isEmpty() const { return !keyframe && runs.empty(); }
    // What the delta holds in memory, its own size included.
    std::size_t bytes() const;
};

// The delta from `before` to `after`. `changed`, where the caller knows it, is the rectangle
// outside which the two states are equal: only its rows and columns are compared. Without it the
// whole images are compared row by row, in one pass.
StateDelta diffStates(const QImage& before, const QImage& after,
                      std::optional<QRect> changed = std::nullopt);

// Turns the delta's `before` state into its `after` state, and back.
void applyForward(QImage& image, const StateDelta& delta);
void applyBackward(QImage& image, const StateDelta& delta);

// The delta from `after` to `before`.
StateDelta reversed(StateDelta delta);

// One delta that does what `first` and then `second` do; `second` must start where `first`
// ends.
StateDelta chained(const StateDelta& first, const StateDelta& second);
