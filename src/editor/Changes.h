#pragma once

#include <QFlags>
#include <QRect>
#include <functional>

// What a handler changed, so that the window updates only that.
enum class Change : unsigned {
    Pixels = 1u << 0,    // view pixels in Changes::viewRect, and the work image
    Slots = 1u << 1,     // the slot rasters
    Selectors = 1u << 2, // cbo_mode and the slot selectors
    Labels = 1u << 3,    // the path, the image count and the custom size caption
    Layout = 1u << 4,    // frames or the view moved or resized
    Tools = 1u << 5,     // tool flags, the chosen button, the view's cursor, Undo and Redo
    Colours = 1u << 6,   // the left and right colours
    Status = 1u << 7,    // the pointer's position and the colour read-out
    Overlay = 1u << 8,   // the previews and the marching rectangle above the view
    Focus = 1u << 9,     // the keyboard focus goes to the view
    Marching = 1u << 10, // only the dashes of the marching rectangle moved
    Scrolled = 1u << 11, // the view scrolled: its visible part and the scroll bars
};
Q_DECLARE_FLAGS(ChangeFlags, Change)
Q_DECLARE_OPERATORS_FOR_FLAGS(ChangeFlags)

struct Changes {
    ChangeFlags flags;
    QRect viewRect; // with Change::Pixels: the view pixels that changed
    // With Change::Overlay: the view pixels whose overlay changed; null for the whole view.
    QRect overlayRect;

    bool has(Change change) const { return flags.testFlag(change); }
    bool empty() const { return !flags; }
};

// Collects what the parts of the editor change while a handler runs and publishes it once,
// when the outermost handler returns.
class ChangeLog {
public:
    std::function<void(const Changes&)> publish;

    void add(ChangeFlags flags) {
        pending_.flags |= flags;
        if (flags.testFlag(Change::Overlay))
            wholeOverlay_ = true;
    }
    void addPixels(const QRect& viewRect) {
        if (viewRect.isEmpty())
            return;
        pending_.flags |= Change::Pixels;
        pending_.viewRect |= viewRect;
    }
    // Only these view pixels of the overlay changed.
    void addOverlay(const QRect& viewRect) {
        if (viewRect.isEmpty())
            return;
        pending_.flags |= Change::Overlay;
        pending_.overlayRect |= viewRect;
    }

    template <typename Handler> auto run(Handler&& handler) {
        const Depth depth(*this);
        return handler();
    }

private:
    struct Depth {
        explicit Depth(ChangeLog& log) : log_(log) { ++log_.depth_; }
        ~Depth() {
            if (--log_.depth_ == 0)
                log_.flush();
        }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        ChangeLog& log_;
    };
    void flush() {
        if (pending_.empty())
            return;
        Changes changes = pending_;
        if (wholeOverlay_)
            changes.overlayRect = {};
        pending_ = {};
        wholeOverlay_ = false;
        if (publish)
            publish(changes);
    }

    Changes pending_;
    bool wholeOverlay_ = false;
    int depth_ = 0;
};
