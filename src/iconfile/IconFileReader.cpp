#include "iconfile/IconFileReader.h"

#include "iconfile/FileBytes.h"
#include "iconfile/IcoDirectory.h"
#include "iconfile/IcoPages.h"
#include "model/Raster.h"

#include <optional>

namespace {

std::optional<SlotKind> slotFor(QSize size) {
    if (size == QSize(16, 16))
        return SlotKind::Small;
    if (size == QSize(32, 32))
        return SlotKind::Large;
    if (size.width() <= maxCustomSide && size.height() <= maxCustomSide)
        return SlotKind::Custom;
    return std::nullopt;
}

IconMode iconModeFor(bool found32, bool found16, bool foundCustom) {
    // Large alone, Small alone or both; a Custom image (with or without the others) gives
    // "Any size!"; nothing found keeps MultiImage.
    if (foundCustom)
        return IconMode::AnySize;
    if (found32 && found16)
        return IconMode::Multi;
    return found32 ? IconMode::LargeOnly : found16 ? IconMode::SmallOnly : IconMode::Multi;
}

} // namespace

std::variant<IconFileContents, AppError> readIconFile(const QString& path, Colour transparent) {
    const auto read = iconfile::readIconBytes(path);
    if (const AppError* error = std::get_if<AppError>(&read))
        return *error;
    const auto& [bytes, directory] = std::get<iconfile::IconBytes>(read);
    bool anyValid = false;
    std::vector<const ico::IcoEntry*> placed;
    for (const ico::IcoEntry& entry : directory.entries) {
        anyValid = anyValid || entry.valid();
        if (entry.valid() && slotFor(entry.size))
            placed.push_back(&entry);
    }
    if (!anyValid)
        return errors::make(errors::invalidPicture);

    IconFileContents contents;
    contents.declaredCount = directory.declaredCount;
    const std::vector<QImage> pages = ico::decodeEntries(bytes, placed);
    bool anyDecoded = false;
    for (const QImage& page : pages) {
        if (page.isNull())
            continue;
        anyDecoded = true;
        QImage* target = nullptr;
        switch (*slotFor(page.size())) {
        case SlotKind::Small:
            target = &contents.small;
            break;
        case SlotKind::Large:
            target = &contents.large;
            break;
        case SlotKind::Custom:
            // An image of another size replaces the Custom image instead of showing through it.
            if (contents.custom.size() != page.size())
                contents.custom = QImage();
            contents.customSize = page.size();
            target = &contents.custom;
            break;
        }
        if (target->isNull())
            *target = raster::composedOver(page, transparent);
        else
            raster::composeAlpha(*target, page);
    }
    if (!placed.empty() && !anyDecoded)
        return errors::make(errors::invalidPicture);

    contents.iconMode =
        iconModeFor(!contents.large.isNull(), !contents.small.isNull(), !contents.custom.isNull());
    return contents;
}

bool isIconFile(const QString& name) {
    const QString lowered = name.toLower();
    return lowered.size() >= 3 && lowered.lastIndexOf(QLatin1String("ico")) == lowered.size() - 3;
}
