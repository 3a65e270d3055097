/*
 * Reads an icon file into the editor's slots plus kept entries. readIconData gives each slot the
 * deepest decodable entry of its size. Small takes 16x16, Large 32x32, and Custom the last other
 * valid size within maxCustomSide. Every other entry whose bytes lie inside the file is kept with
 * its raw block, and unread and dropped entries are counted. When no slot gets a picture, the
 * largest decodable oversize entry becomes largePicture, or the read fails. Empty slots get blank
 * images, and any kept entry makes the mode AllSizes.
 */
#include "iconfile/IconFileReader.h"

#include "iconfile/FileBytes.h"
#include "iconfile/IcoDirectory.h"
#include "iconfile/IcoPages.h"
#include "iconfile/PictureLoader.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

std::optional<SlotKind> slotFor(QSize size) {
    if (size == QSize(16, 16))
        return SlotKind::Small;
    if (size == QSize(32, 32))
        return SlotKind::Large;
    // Any other size within maxCustomSide on both sides, such as 48x48 or 16x32, belongs to
    // Custom.
    if (size.width() <= maxCustomSide && size.height() <= maxCustomSide)
        return SlotKind::Custom;
    return std::nullopt;
}

IconMode iconModeFor(bool found32, bool found16, bool foundCustom) {
    // Custom together with a fixed slot gives AllSizes; Custom alone gives AnySize.
    if (foundCustom)
        return found32 || found16 ? IconMode::AllSizes : IconMode::AnySize;
    if (found32 && found16)
        return IconMode::Multi;
    // When no slot holds a picture, the mode falls back to Multi.
    return found32 ? IconMode::LargeOnly : found16 ? IconMode::SmallOnly : IconMode::Multi;
}

// Only these two faults leave no bytes to copy; an entry with any other fault, or none, can still
// be kept.
bool bytesInFile(const ico::IcoEntry& entry) {
    return entry.fault != ico::EntryFault::RecordOutsideFile &&
           entry.fault != ico::EntryFault::BlockOutsideFile;
}

quint32 byteAt(QByteArrayView bytes, qint64 at) {
    return quint8(bytes[at]);
}

// How much colour an entry holds: its bit count, 32 for PNG.
int depthOf(const ico::IcoEntry& entry) {
    if (entry.format == ico::EntryFormat::Png)
        return 32;
    return entry.bitCount;
}

// The entry as the file holds it. A cursor's record carries its hot spot where an icon's has
// planes and bit count; kept in an icon file those become 1 and the image's bit count.
// Entries that point at the same bytes share one copy of them.
using SharedBlocks = std::map<std::pair<qint64, qint64>, QByteArray>;
KeptEntry keptEntry(const QByteArray& file, const ico::IcoDirectory& directory, std::size_t index,
                    SharedBlocks& blocks) {
    const ico::IcoEntry& entry = directory.entries[index];
    // Bytes 2 and 3 of the record hold colour count and reserved, and bytes 4 to 7 hold two
    // little-endian 16-bit fields.
    const qint64 record = ico::headerBytes + qint64(index) * ico::recordBytes;
    KeptEntry kept;
    kept.width = entry.size.width();
    kept.height = entry.size.height();
    kept.colourCount = std::uint8_t(byteAt(file, record + 2));
    kept.reserved = std::uint8_t(byteAt(file, record + 3));
    if (directory.type == ico::iconType) {
        kept.planes = std::uint16_t(byteAt(file, record + 4) | byteAt(file, record + 5) << 8);
        kept.bitCount = std::uint16_t(byteAt(file, record + 6) | byteAt(file, record + 7) << 8);
    } else {
        kept.planes = 1;
        // An invalid cursor entry gets bit count 0, as its depth is unknown.
        kept.bitCount = std::uint16_t(entry.valid() ? depthOf(entry) : 0);
    }
    kept.depth = entry.valid() ? depthOf(entry) : 0;
    kept.png = entry.format == ico::EntryFormat::Png;
    // Entries with the same offset and size reuse the QByteArray sliced for the first of them.
    const auto [at, added] = blocks.try_emplace(entry.block());
    if (added)
        at->second = file.sliced(entry.blockOffset, entry.blockBytes);
    kept.block = at->second;
    return kept;
}

// The largest of the entries that decodes, trying them from the largest down; `failed` counts the
// ones that did not.
QImage largestDecodable(ico::EntryDecoder& decoder, std::vector<const ico::IcoEntry*> entries,
                        int& failed) {
    const auto area = [](const ico::IcoEntry* entry) {
        return qint64(entry->size.width()) * entry->size.height();
    };
    // Largest area first, computed in qint64; equal areas keep file order.
    std::stable_sort(
        entries.begin(), entries.end(),
        [&](const ico::IcoEntry* a, const ico::IcoEntry* b) { return area(a) > area(b); });
    for (const ico::IcoEntry* entry : entries) {
        QImage page = decoder.decode(*entry);
        if (!page.isNull())
            return page;
        // A failed entry is counted and the next smaller one is tried; if every entry fails, the
        // result is null.
        ++failed;
    }
    return {};
}

} // namespace

// A slot without a picture reads as a null image.
QImage IconFileContents::slotImage(SlotKind kind) const {
    const ImageSlot& slot = images.slot(kind);
    return slot.hasPicture ? slot.image : QImage();
}

std::variant<IconFileContents, AppError> readIconFile(const QString& path) {
    const auto read = iconfile::readFileBytes(path);
    if (const AppError* error = std::get_if<AppError>(&read))
        return *error;
    return readIconData(std::get<QByteArray>(read));
}

std::variant<IconFileContents, AppError> readIconData(const QByteArray& fileBytes) {
    const auto read = iconfile::iconBytes(fileBytes);
    if (const AppError* error = std::get_if<AppError>(&read))
        return *error;
    // Named references, not a structured binding: lambdas below capture them.
    const QByteArray& bytes = std::get<iconfile::IconBytes>(read).bytes;
    const ico::IcoDirectory& directory = std::get<iconfile::IconBytes>(read).directory;
    IconFileContents contents;
    contents.declaredCount = directory.declaredCount;
    const std::size_t count = directory.entries.size();

    // The Custom slot takes the last size of its class, as a later image of another size has
    // always replaced an earlier one there.
    std::optional<QSize> customSize;
    for (const ico::IcoEntry& entry : directory.entries)
        if (entry.valid() && slotFor(entry.size) == SlotKind::Custom)
            customSize = entry.size;

    ico::EntryDecoder decoder(bytes);
    std::vector<bool> placed(count, false);
    // Slots are filled Small, Large, Custom, and each takes at most one entry.
    for (SlotKind kind : {SlotKind::Small, SlotKind::Large, SlotKind::Custom}) {
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < count; ++i) {
            const ico::IcoEntry& entry = directory.entries[i];
            if (entry.valid() && slotFor(entry.size) == kind &&
                (kind != SlotKind::Custom || entry.size == customSize))
                candidates.push_back(i);
        }
        // Deepest first, with PNG counting as 32. 32x32 entries at 8, 32 and 4 bits are tried as
        // 32, then 8, then 4.
        std::stable_sort(candidates.begin(), candidates.end(), [&](std::size_t a, std::size_t b) {
            return depthOf(directory.entries[a]) > depthOf(directory.entries[b]);
        });
        for (std::size_t i : candidates) {
            QImage page = decoder.decode(directory.entries[i]);
            // A failed candidate counts as unread and is not marked placed, so it is still kept
            // below.
            if (page.isNull()) {
                ++contents.unreadCount;
                continue;
            }
            contents.images.slot(kind) = {std::move(page), true, true};
            placed[i] = true;
            break;
        }
    }

    std::vector<const ico::IcoEntry*> tooLarge;
    SharedBlocks keptBlocks;
    // Every entry not placed in a slot is kept if its bytes lie in the file, including
    // Custom-class entries of another size.
    for (std::size_t i = 0; i < count; ++i) {
        const ico::IcoEntry& entry = directory.entries[i];
        if (placed[i])
            continue;
        // Such an entry is both unread and dropped; droppedCount is the only count that
        // unreadImagesWarning reports.
        if (!bytesInFile(entry)) {
            ++contents.unreadCount;
            ++contents.droppedCount;
            continue;
        }
        // Invalid entries are kept with their raw block and counted as unread. Valid entries too
        // large for any slot are kept as well and are the only candidates for largePicture.
        if (!entry.valid())
            ++contents.unreadCount;
        else if (!slotFor(entry.size))
            tooLarge.push_back(&entry);
        contents.images.kept.push_back(keptEntry(bytes, directory, i, keptBlocks));
    }

    const auto holds = [&](SlotKind kind) { return contents.images.slot(kind).hasPicture; };
    if (!holds(SlotKind::Small) && !holds(SlotKind::Large) && !holds(SlotKind::Custom)) {
        // Nothing fits a slot: the largest image is handed on whole instead of leaving the icon
        // empty, so that saving it cannot replace the file with blank images.
        int failed = 0;
        contents.largePicture = largestDecodable(decoder, tooLarge, failed);
        // A file whose every slot is empty returns an error when no oversize entry decodes either.
        contents.unreadCount += failed;
        if (contents.largePicture.isNull())
            return errors::make(errors::invalidPicture);
    }

    // The array is indexed by int(kind) and listed Small, Large, Custom. Without a Custom-sized
    // entry, the blank Custom image is defaultCustomSide square.
    const QSize slotSizes[] = {
        {16, 16}, {32, 32}, customSize.value_or(QSize(defaultCustomSide, defaultCustomSide))};
    for (SlotKind kind : {SlotKind::Small, SlotKind::Large, SlotKind::Custom})
        if (!holds(kind))
            contents.images.slot(kind).image = blankImage(slotSizes[int(kind)]);

    // Any kept entry, even one that cannot be read, makes the mode AllSizes, so saving writes the
    // kept entries back.
    contents.iconMode =
        contents.images.kept.empty()
            ? iconModeFor(holds(SlotKind::Large), holds(SlotKind::Small), holds(SlotKind::Custom))
            : IconMode::AllSizes;
    return contents;
}

std::variant<IconFileContents, QImage, AppError> readIconOrPicture(const QString& path) {
    using Read = std::variant<IconFileContents, QImage, AppError>;
    // Moves whichever alternative the result holds into the three-way variant.
    const auto asRead = [](auto result) {
        return std::visit([](auto& value) { return Read(std::move(value)); }, result);
    };
    // The name decides first: a name not ending in "ico" is always loaded as a picture.
    if (!isIconFile(path))
        return asRead(loadPicture(path, std::nullopt));
    auto read = iconfile::readFileBytes(path);
    if (AppError* error = std::get_if<AppError>(&read))
        return std::move(*error);
    QByteArray& bytes = std::get<QByteArray>(read);
    // A file named like an icon but without an icon header is loaded as a picture instead.
    if (ico::hasIconHeader(bytes))
        return asRead(readIconData(bytes));
    return asRead(loadPictureBytes(bytes, QString(), std::nullopt));
}

QString unreadImagesWarning(const IconFileContents& contents) {
    // Only dropped entries are reported; kept entries that could not be decoded and failed slot
    // candidates are not.
    if (contents.droppedCount == 0)
        return {};
    return QStringLiteral("%1 of the %2 images in this file could not be read and were left out.")
        .arg(contents.droppedCount)
        .arg(contents.declaredCount);
}

bool isIconFile(const QString& name) {
    const QString lowered = name.toLower();
    // A case-insensitive check that the name ends in "ico", with no dot required, so "icon.ICO"
    // and "favico" both match.
    return lowered.size() >= 3 && lowered.lastIndexOf(QLatin1String("ico")) == lowered.size() - 3;
}
