// Icon and cursor files as Open and --convert read them.

#include "FuzzChecks.h"

#include "iconfile/IcoDirectory.h"
#include "iconfile/IconFileReader.h"

using namespace fuzzchecks;

namespace {

void requireSlot(const QImage& slot, QSize size) {
    if (slot.isNull())
        return;
    require(slot.size() == size, "a slot image of another size than its slot");
    require(slot.format() == QImage::Format_RGB32, "a slot image that is not Format_RGB32");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureApplication();
    const auto read = readIconData(bytesOf(data, size), Colour::fromRgb(18, 52, 86));
    if (const AppError* error = std::get_if<AppError>(&read)) {
        requireSoundError(*error);
        return 0;
    }
    const IconFileContents& contents = std::get<IconFileContents>(read);
    requireSlot(contents.small, QSize(16, 16));
    requireSlot(contents.large, QSize(32, 32));
    require(contents.customSize.width() >= 1 && contents.customSize.height() >= 1 &&
                contents.customSize.width() <= maxCustomSide &&
                contents.customSize.height() <= maxCustomSide,
            "a Custom size outside the slot's range");
    requireSlot(contents.custom, contents.customSize);
    require(contents.declaredCount >= 0 && contents.unreadCount >= 0, "a negative image count");
    if (!contents.largePicture.isNull()) {
        require(contents.small.isNull() && contents.large.isNull() && contents.custom.isNull(),
                "a large picture beside filled slots");
        require(contents.largePicture.format() == QImage::Format_RGB32 &&
                    contents.largePicture.width() <= ico::largestSide &&
                    contents.largePicture.height() <= ico::largestSide,
                "a large picture that is not an icon image");
    }
    return 0;
}
