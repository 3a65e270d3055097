#include "iconfile/IconFileReader.h"

#include "iconfile/FileBytes.h"
#include "iconfile/IcoDirectory.h"
#include "iconfile/IcoPages.h"
#include "model/Raster.h"

#include <algorithm>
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
    if (foundCustom)
        return found32 || found16 ? IconMode::AllSizes : IconMode::AnySize;
    if (found32 && found16)
        return IconMode::Multi;
    return found32 ? IconMode::LargeOnly : found16 ? IconMode::SmallOnly : IconMode::Multi;
}

// Draws each decoded page into the slot its size gives. Returns how many pages were null.
int placePages(IconFileContents& contents, const std::vector<QImage>& pages, Colour transparent) {
    int failed = 0;
    for (const QImage& page : pages) {
        if (page.isNull()) {
            ++failed;
            continue;
        }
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
    return failed;
}

// The largest of the entries that decodes, trying them from the largest down; `failed` counts the
// ones that did not.
QImage largestDecodable(QByteArrayView bytes, std::vector<const ico::IcoEntry*> entries,
                        int& failed) {
    const auto area = [](const ico::IcoEntry* entry) {
        return qint64(entry->size.width()) * entry->size.height();
    };
    std::stable_sort(
        entries.begin(), entries.end(),
        [&](const ico::IcoEntry* a, const ico::IcoEntry* b) { return area(a) > area(b); });
    for (const ico::IcoEntry* entry : entries) {
        QImage page = ico::decodeEntries(bytes, {entry}).front();
        if (!page.isNull())
            return page;
        ++failed;
    }
    return {};
}

} // namespace

std::variant<IconFileContents, AppError> readIconFile(const QString& path, Colour transparent) {
    const auto read = iconfile::readFileBytes(path);
    if (const AppError* error = std::get_if<AppError>(&read))
        return *error;
    return readIconData(std::get<QByteArray>(read), transparent);
}

std::variant<IconFileContents, AppError> readIconData(const QByteArray& fileBytes,
                                                      Colour transparent) {
    const auto read = iconfile::iconBytes(fileBytes);
    if (const AppError* error = std::get_if<AppError>(&read))
        return *error;
    const auto& [bytes, directory] = std::get<iconfile::IconBytes>(read);
    IconFileContents contents;
    contents.declaredCount = directory.declaredCount;
    std::vector<const ico::IcoEntry*> placed;
    std::vector<const ico::IcoEntry*> tooLarge;
    for (const ico::IcoEntry& entry : directory.entries) {
        if (!entry.valid())
            ++contents.unreadCount;
        else if (slotFor(entry.size))
            placed.push_back(&entry);
        else
            tooLarge.push_back(&entry);
    }

    const std::vector<QImage> pages = ico::decodeEntries(bytes, placed);
    const int failed = placePages(contents, pages, transparent);
    contents.unreadCount += failed;
    if (failed == int(pages.size())) {
        // Nothing fits a slot: the largest image is handed on whole instead of leaving the icon
        // empty, so that saving it cannot replace the file with blank images.
        const QImage page = largestDecodable(bytes, tooLarge, contents.unreadCount);
        if (page.isNull())
            return errors::make(errors::invalidPicture);
        contents.largePicture = raster::composedOver(page, transparent);
    }

    contents.iconMode =
        iconModeFor(!contents.large.isNull(), !contents.small.isNull(), !contents.custom.isNull());
    return contents;
}

QString unreadImagesWarning(const IconFileContents& contents) {
    if (contents.unreadCount == 0)
        return {};
    return QStringLiteral("%1 of the %2 images in this file could not be read and were left out.")
        .arg(contents.unreadCount)
        .arg(contents.declaredCount);
}

bool isIconFile(const QString& name) {
    const QString lowered = name.toLower();
    return lowered.size() >= 3 && lowered.lastIndexOf(QLatin1String("ico")) == lowered.size() - 3;
}
