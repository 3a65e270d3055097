/*
 * Records the difference between two states of the work image as XOR runs. For each changed row,
 * one run spans its first to last differing pixel and holds before XOR after. The same runs flip
 * an image either way, so forward and backward share flipRuns. Images of differing size or format,
 * null images, or images that are not 32 bits a pixel fall back to a keyframe holding both images
 * whole. chained merges consecutive deltas, and bytes reports their memory for the history's
 * ceiling.
 */
#include "edit/StateDelta.h"

#include <algorithm>
#include <cstring>

namespace {

bool sameLayout(const QImage& a, const QImage& b) {
    // Word-by-word XOR needs both images to be 32 bits a pixel with identical size and format.
    return !a.isNull() && !b.isNull() && a.size() == b.size() && a.format() == b.format() &&
           a.depth() == 32;
}

StateDelta keyframeOf(const QImage& before, const QImage& after) {
    StateDelta delta;
    delta.keyframe = true;
    delta.before = before;
    delta.after = after;
    return delta;
}

const quint32* row(const QImage& image, int y) {
    return reinterpret_cast<const quint32*>(image.constScanLine(y));
}

// Equal rows are the common case: compare them a block at a time, and word by word only inside
// the block that holds the difference. Each word is read once between this and lastDifference.
constexpr int block = 16;

int firstDifference(const quint32* a, const quint32* b, int n) {
    int i = 0;
    // Example with n = 40 and the first difference at 20: block 0..15 matches and block 16..31
    // differs, so the word loop starts at 16 and stops at 20.
    while (i + block <= n && std::memcmp(a + i, b + i, block * sizeof(quint32)) == 0)
        i += block;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// The last index where a and b differ; index `first` is known to differ.
int lastDifference(const quint32* a, const quint32* b, int first, int n) {
    int end = n;
    // The loop stays strictly above first, so the block holding first is never compared whole. The
    // word loop then stops at first at the latest, because that word differs.
    while (end - block > first &&
           std::memcmp(a + end - block, b + end - block, block * sizeof(quint32)) == 0)
        end -= block;
    int last = end - 1;
    while (a[last] == b[last])
        --last;
    return last;
}

// Appends the run of `flips` at (x, y), without the zero words at either end.
void appendRun(StateDelta& delta, int y, int x, const quint32* flips, int length) {
    int from = 0;
    // XORing two merged runs can cancel at the edges, leaving zero words that need not be stored.
    // A run that is zero throughout is dropped.
    while (from < length && flips[from] == 0)
        ++from;
    while (length > from && flips[length - 1] == 0)
        --length;
    if (from == length)
        return;
    delta.runs.push_back({y, x + from, length - from});
    delta.flips.insert(delta.flips.end(), flips + from, flips + length);
}

void trimCapacity(StateDelta& delta) {
    delta.runs.shrink_to_fit();
    delta.flips.shrink_to_fit();
}

void flipRuns(QImage& image, const StateDelta& delta) {
    const quint32* flip = delta.flips.data();
    for (const StateDelta::Run& run : delta.runs) {
        // The runs are in the same order as their words in flips, so one pointer walks flips
        // alongside them.
        quint32* line = reinterpret_cast<quint32*>(image.scanLine(run.y)) + run.x;
        for (int i = 0; i < run.length; ++i)
            line[i] ^= flip[i];
        flip += run.length;
    }
}

// Both deltas hold runs: the XOR of the two, row by row.
StateDelta chainedRuns(const StateDelta& first, const StateDelta& second) {
    StateDelta out;
    out.flips.reserve(first.flips.size() + second.flips.size());
    std::size_t i = 0, j = 0;
    const quint32* a = first.flips.data();
    const quint32* b = second.flips.data();
    std::vector<quint32> merged;
    while (i < first.runs.size() || j < second.runs.size()) {
        // Runs are ordered by row, with at most one per row, so the two lists merge like sorted
        // lists. A row found in only one delta is copied as it is.
        const bool takeFirst = j == second.runs.size() ||
                               (i < first.runs.size() && first.runs[i].y < second.runs[j].y);
        const bool takeSecond = i == first.runs.size() ||
                                (j < second.runs.size() && second.runs[j].y < first.runs[i].y);
        if (takeFirst) {
            const StateDelta::Run& r = first.runs[i++];
            appendRun(out, r.y, r.x, a, r.length);
            a += r.length;
        } else if (takeSecond) {
            const StateDelta::Run& r = second.runs[j++];
            appendRun(out, r.y, r.x, b, r.length);
            b += r.length;
        } else {
            const StateDelta::Run& ra = first.runs[i++];
            const StateDelta::Run& rb = second.runs[j++];
            // On a shared row, both runs are XORed into one span covering them. For example, runs
            // at x 2..4 and 6..9 give a span 2..9, with the zero word at 5 kept inside it.
            const int left = std::min(ra.x, rb.x);
            const int right = std::max(ra.x + ra.length, rb.x + rb.length);
            merged.assign(std::size_t(right - left), 0);
            for (int k = 0; k < ra.length; ++k)
                merged[std::size_t(ra.x - left + k)] ^= a[k];
            for (int k = 0; k < rb.length; ++k)
                merged[std::size_t(rb.x - left + k)] ^= b[k];
            appendRun(out, ra.y, left, merged.data(), right - left);
            a += ra.length;
            b += rb.length;
        }
    }
    // bytes() counts capacity, so the spare room left by reserve is released.
    trimCapacity(out);
    return out;
}

} // namespace

std::size_t StateDelta::bytes() const {
    std::size_t total =
        sizeof(StateDelta) + runs.capacity() * sizeof(Run) + flips.capacity() * sizeof(quint32);
    if (keyframe)
        total += std::size_t(before.sizeInBytes()) + std::size_t(after.sizeInBytes());
    return total;
}

StateDelta diffStates(const QImage& before, const QImage& after, std::optional<QRect> changed) {
    if (!sameLayout(before, after))
        return keyframeOf(before, after);
    StateDelta delta;
    // A changed rectangle lying outside the image leaves the area empty, and shared pixel data
    // means the images are equal; either way the delta stays empty.
    const QRect area = changed ? *changed & before.rect() : before.rect();
    if (area.isEmpty() || before.constBits() == after.constBits())
        return delta;
    // Collected in buffers that outlive the call, then copied once at their exact size: a stroke
    // then costs two allocations, however many rows it touched.
    thread_local std::vector<StateDelta::Run> runs;
    thread_local std::vector<quint32> flips;
    runs.clear();
    flips.clear();
    const int n = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const quint32* a = row(before, y) + area.left();
        const quint32* b = row(after, y) + area.left();
        const int first = firstDifference(a, b, n);
        if (first == n)
            continue;
        const int last = lastDifference(a, b, first, n);
        runs.push_back({y, area.left() + first, last - first + 1});
        for (int i = first; i <= last; ++i)
            flips.push_back(a[i] ^ b[i]);
    }
    delta.runs.assign(runs.begin(), runs.end());
    delta.flips.assign(flips.begin(), flips.end());
    return delta;
}

void applyForward(QImage& image, const StateDelta& delta) {
    if (delta.keyframe)
        image = delta.after;
    else
        flipRuns(image, delta);
}

void applyBackward(QImage& image, const StateDelta& delta) {
    if (delta.keyframe)
        image = delta.before;
    else
        flipRuns(image, delta);
}

StateDelta reversed(StateDelta delta) {
    if (delta.keyframe)
        std::swap(delta.before, delta.after);
    return delta;
}

StateDelta chained(const StateDelta& first, const StateDelta& second) {
    if (!first.keyframe && !second.keyframe)
        return chainedRuns(first, second);
    // A size change on either side: rebuild both ends whole.
    QImage start = first.keyframe ? first.before : second.before;
    if (!first.keyframe)
        applyBackward(start, first);
    QImage end = second.keyframe ? second.after : first.after;
    if (!second.keyframe)
        applyForward(end, second);
    return diffStates(start, end);
}
