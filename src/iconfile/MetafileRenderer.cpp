/*
 * Renders a metafile with libwmf entirely in memory. It reads and checks the frame and refuses an
 * oversized placeable picture. It then opens a player over a private copy of the bytes and scans
 * the records for the extent they draw. Finally it sizes and fills the raster and plays the
 * records through the metafile device into a QPainter on it. Each allocation of the player goes
 * through the budget functions, which keep every block's size just ahead of it so free and realloc
 * can return it to the count. A mutex lets one picture play at a time.
 */
#include "iconfile/MetafileRenderer.h"

#include "iconfile/MetafileDevice.h"
#include "iconfile/MetafileHeader.h"
#include "model/Raster.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <libwmf/api.h>

namespace {

// Every allocation of the player is counted against metafilePlayerBudget; one beyond it fails,
// which the player reports as wmf_E_InsMem.
struct Budget {
    // Bytes the player holds now: raised on each allocation and lowered on each free.
    qint64 used = 0;
};

// The stored size sits in a header as wide as max_align_t's alignment, so the pointer handed to
// the player keeps that alignment.
constexpr size_t allocationHeader = alignof(std::max_align_t);

void* budgetMalloc(void* context, size_t size) {
    auto* budget = static_cast<Budget*>(context);
    // Compares against the room left instead of adding to used, so a huge size cannot overflow.
    // Example: with 100 MiB used, 28 MiB fits and 29 MiB is refused.
    if (size > size_t(metafilePlayerBudget - budget->used))
        return nullptr;
    auto* block = static_cast<char*>(std::malloc(size + allocationHeader));
    if (block == nullptr)
        return nullptr;
    std::memcpy(block, &size, sizeof size);
    budget->used += qint64(size);
    return block + allocationHeader;
}

void budgetFree(void* context, void* memory) {
    if (memory == nullptr)
        return;
    // Steps back to the header that budgetMalloc or budgetRealloc wrote and gives its recorded
    // size back to the budget.
    char* block = static_cast<char*>(memory) - allocationHeader;
    size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    static_cast<Budget*>(context)->used -= qint64(size);
    std::free(block);
}

void* budgetRealloc(void* context, void* memory, size_t size) {
    if (memory == nullptr)
        return budgetMalloc(context, size);
    char* block = static_cast<char*>(memory) - allocationHeader;
    size_t old = 0;
    std::memcpy(&old, block, sizeof old);
    auto* budget = static_cast<Budget*>(context);
    // Only growth is charged against the room left; a shrink always fits.
    if (size > old && size - old > size_t(metafilePlayerBudget - budget->used))
        return nullptr;
    auto* grown = static_cast<char*>(std::realloc(block, size + allocationHeader));
    if (grown == nullptr)
        return nullptr;
    // The new size is recorded in the header so that a later free or realloc returns the right
    // amount.
    std::memcpy(grown, &size, sizeof size);
    budget->used += qint64(size) - qint64(old);
    return grown + allocationHeader;
}

AppError playerError(wmf_error_t error) {
    // Running out of the budget maps to the out-of-memory error; any other failure of the player
    // counts as a damaged picture.
    return errors::make(error == wmf_E_InsMem ? errors::outOfMemory : errors::invalidPicture);
}

// One player over one metafile; it frees everything it allocated when it goes.
class Player {
public:
    Player(QByteArray& bytes, Budget& budget) {
        wmfAPI_Options options{};
        options.context = &budget;
        options.malloc = budgetMalloc;
        options.realloc = budgetRealloc;
        options.free = budgetFree;
        // Drawing goes to the metafile device, which finds its state through user_data set before
        // playing.
        options.function = installMetafileDevice;
        // Allocations go through the budget; nonfatal problems are ignored, and the player's own
        // error and debug output is off.
        const unsigned long flags = WMF_OPT_ALLOC | WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL |
                                    WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        error_ = wmf_api_create(&api_, flags, &options);
        if (error_ == wmf_E_None)
            error_ = wmf_mem_open(api_, reinterpret_cast<unsigned char*>(bytes.data()),
                                  long(bytes.size()));
    }
    ~Player() {
        if (api_ != nullptr)
            wmf_api_destroy(api_);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    wmfAPI* api() const { return api_; }
    wmf_error_t error() const { return error_; }

private:
    wmfAPI* api_ = nullptr;
    wmf_error_t error_ = wmf_E_None;
};

std::function<bool()>& guiApplicationStarter() {
    // One starter for the whole program, empty until setGuiApplicationStarter sets it.
    static std::function<bool()> start;
    return start;
}

} // namespace

void setGuiApplicationStarter(std::function<bool()> start) {
    guiApplicationStarter() = std::move(start);
}

bool metafileTextDrawable() {
    // Already running as a GUI application, so fonts are there without starting anything.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        return true;
    // With no starter set, or one that returns false, text is left out.
    return guiApplicationStarter() && guiApplicationStarter()();
}

std::variant<QImage, AppError> renderMetafile(const QByteArray& bytes, Colour background) {
    // The player keeps no promise about several pictures at once on different threads; a
    // batch's workers take turns here.
    static std::mutex playing;
    const std::lock_guard<std::mutex> turn(playing);
    const auto frame = wmf::readMetafileFrame(bytes);
    if (const AppError* error = std::get_if<AppError>(&frame))
        return *error;
    // A placeable header states the size by itself: one that asks for too much is refused before
    // the player allocates anything.
    if (std::get<wmf::MetafileFrame>(frame).placeable)
        if (const auto size = wmf::metafileSize(std::get<wmf::MetafileFrame>(frame), {});
            std::holds_alternative<AppError>(size))
            return std::get<AppError>(size);
    // The player reads from a buffer it may not write to, but takes it without const.
    QByteArray playerBytes(bytes.constData(), bytes.size());
    // Declared before the player so both outlive it: the player frees its blocks through the
    // budget and reads playerBytes until it is destroyed.
    Budget budget;
    Player player(playerBytes, budget);
    if (player.error() != wmf_E_None)
        return playerError(player.error());
    wmfD_Rect drawn{};
    // The scan walks the records without drawing; the far corner of what they draw sizes a picture
    // that has no placeable header.
    if (const wmf_error_t scanned = wmf_scan(player.api(), 0, &drawn); scanned != wmf_E_None)
        return playerError(scanned);

    MetafileDevice d;
    d.frame = std::get<wmf::MetafileFrame>(frame);
    d.drawnExtent = QSizeF(drawn.BR.x, drawn.BR.y);
    const auto size = wmf::metafileSize(d.frame, d.drawnExtent);
    if (const AppError* error = std::get_if<AppError>(&size))
        return *error;
    d.image = raster::filled(std::get<QSize>(size), background);
    // A null image means the raster could not be allocated.
    if (d.image.isNull())
        return errors::make(errors::outOfMemory);
    d.drawsText = metafileTextDrawable();
    // The device reads its state through user_data. The painter must be active on the image before
    // play starts and ended before the image is used.
    player.api()->user_data = &d;
    d.painter.begin(&d.image);
    const wmf_error_t played = wmf_play(player.api(), 0, &drawn);
    d.painter.end();
    if (played != wmf_E_None)
        return playerError(played);
    // Some raster operations clear the alpha byte; the raster's pixels are opaque.
    for (int y = 0; y < d.image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(d.image.scanLine(y));
        for (int x = 0; x < d.image.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    return d.image;
}
