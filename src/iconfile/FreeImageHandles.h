#pragma once

// Owners of FreeImage's handles, so that every path out of a function that called FreeImage
// releases what it made. Include this only from sources that call FreeImage themselves.
#include <FreeImage.h>

#include <memory>

namespace freeimage {

struct MemoryClose {
    void operator()(FIMEMORY* memory) const { FreeImage_CloseMemory(memory); }
};
struct MultiBitmapClose {
    void operator()(FIMULTIBITMAP* bitmap) const { FreeImage_CloseMultiBitmap(bitmap, 0); }
};
struct BitmapUnload {
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};

using Memory = std::unique_ptr<FIMEMORY, MemoryClose>;
using MultiBitmap = std::unique_ptr<FIMULTIBITMAP, MultiBitmapClose>;
using Bitmap = std::unique_ptr<FIBITMAP, BitmapUnload>;

// A page of a multi-page bitmap, unlocked without changes when it goes.
class LockedPage {
public:
    LockedPage(FIMULTIBITMAP* bitmap, int page)
        : bitmap_(bitmap), page_(FreeImage_LockPage(bitmap, page)) {}
    ~LockedPage() {
        if (page_)
            FreeImage_UnlockPage(bitmap_, page_, FALSE);
    }
    LockedPage(const LockedPage&) = delete;
    LockedPage& operator=(const LockedPage&) = delete;
    FIBITMAP* get() const { return page_; }

private:
    FIMULTIBITMAP* bitmap_;
    FIBITMAP* page_;
};

} // namespace freeimage
