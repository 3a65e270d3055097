// Icon and cursor files as Open and --convert read them.

#include "FuzzChecks.h"

#include "iconfile/IcoDirectory.h"
#include "iconfile/IconFileReader.h"

using namespace fuzzchecks;

namespace {

// Both fixed slots and the Custom slot go through this check, which stops the run through require
// when a slot image's size differs from its slot or its format is not Format_ARGB32.
void requireSlot(const QImage& slot, QSize size) {
    require(slot.size() == size, "a slot image of another size than its slot");
    require(slot.format() == QImage::Format_ARGB32, "a slot image that is not Format_ARGB32");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureApplication();
    const auto read = readIconData(bytesOf(data, size));
    // A failed read is acceptable only if requireSoundError accepts its error; the structural
    // checks below run only on a read that succeeded.
    if (const AppError* error = std::get_if<AppError>(&read)) {
        requireSoundError(*error);
        return 0;
    }
    const IconFileContents& contents = std::get<IconFileContents>(read);
    const QSize custom = contents.customSize();
    requireSlot(contents.images.slot(SlotKind::Small).image, QSize(16, 16));
    requireSlot(contents.images.slot(SlotKind::Large).image, QSize(32, 32));
    // customSize gives the Custom slot's size even when no Custom image was read, so it must
    // always lie within 1 to maxCustomSide on each side.
    require(custom.width() >= 1 && custom.height() >= 1 && custom.width() <= maxCustomSide &&
                custom.height() <= maxCustomSide,
            "a Custom size outside the slot's range");
    requireSlot(contents.images.slot(SlotKind::Custom).image, custom);
    require(contents.declaredCount >= 0 && contents.unreadCount >= 0, "a negative image count");
    // Kept entries come from the declared directory records, so there can be no more of them than
    // declaredCount, whatever the damage.
    require(int(contents.images.kept.size()) <= contents.declaredCount,
            "more images kept than the file declares");
    for (const KeptEntry& kept : contents.images.kept)
        require(kept.width >= 1 && kept.width <= ico::largestSide && kept.height >= 1 &&
                    kept.height <= ico::largestSide && !kept.block.isEmpty(),
                "a kept image without its size or its bytes");
    // A large picture is handed on only when no image fits a slot, so all three slots must then be
    // empty and the picture must fit within ico::largestSide.
    if (!contents.largePicture.isNull()) {
        require(contents.slotImage(SlotKind::Small).isNull() &&
                    contents.slotImage(SlotKind::Large).isNull() &&
                    contents.slotImage(SlotKind::Custom).isNull(),
                "a large picture beside filled slots");
        require(contents.largePicture.format() == QImage::Format_ARGB32 &&
                    contents.largePicture.width() <= ico::largestSide &&
                    contents.largePicture.height() <= ico::largestSide,
                "a large picture that is not an icon image");
    }
    return 0;
}
