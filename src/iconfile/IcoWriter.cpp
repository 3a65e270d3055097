#include "iconfile/IcoWriter.h"

#include "iconfile/FileBytes.h"
#include "iconfile/IcoRecords.h"
#include "iconfile/IconFileReader.h"
#include "model/IconDocument.h"
#include "model/Raster.h"

#include <QSaveFile>
#include <algorithm>
#include <span>

namespace icowriter {

namespace {

constexpr QRgb rgbBits = 0x00FFFFFF;

bool isTransparentInMask(QRgb maskPixel) {
    return (maskPixel & rgbBits) == rgbBits;
}

// Colour rows then mask rows, both bottom row first, appended to `out`. The rows are appended as
// zeros first, so row padding, transparent pixels and clear mask bits need no writes.
void appendRows(QByteArray& out, const PreparedImage& image, int bitCount) {
    const int width = image.colour.width();
    const int height = image.colour.height();
    const int bytesPerPixel = bitCount / 8;
    const int colourRowBytes = icorecords::PaddedRowBytes(width * bitCount);
    const int maskRowBytes = icorecords::PaddedRowBytes(width);
    const qsizetype start = out.size();
    out.append(qsizetype(height) * (colourRowBytes + maskRowBytes), '\0');
    auto* colourRow = reinterpret_cast<uchar*>(out.data()) + start;
    uchar* maskRow = colourRow + qsizetype(height) * colourRowBytes;

    for (int y = height - 1; y >= 0; --y) {
        const auto* colour = reinterpret_cast<const QRgb*>(image.colour.constScanLine(y));
        const auto* mask = reinterpret_cast<const QRgb*>(image.mask.constScanLine(y));
        uchar* pixel = colourRow;
        for (int x = 0; x < width; ++x, pixel += bytesPerPixel) {
            if (isTransparentInMask(mask[x])) {
                maskRow[x >> 3] |= uchar(0x80 >> (x & 7));
                continue;
            }
            const QRgb rgb = colour[x];
            pixel[0] = uchar(qBlue(rgb));
            pixel[1] = uchar(qGreen(rgb));
            pixel[2] = uchar(qRed(rgb));
            // Readers that honour the alpha channel would otherwise show the pixel as empty.
            if (bytesPerPixel == 4)
                pixel[3] = 0xFF;
        }
        colourRow += colourRowBytes;
        maskRow += maskRowBytes;
    }
}

QByteArray serialise(const icorecords::IconHeaders& headers,
                     std::span<const PreparedImage* const> images) {
    QByteArray out;
    out.reserve(headers.fileSize());
    headers.directory.appendTo(out);
    for (int i = 0; i < headers.directory.imageCount; ++i)
        headers.images[std::size_t(i)].entry.appendTo(out);
    std::size_t i = 0;
    for (const PreparedImage* image : images) {
        const icorecords::ImageHeaders& imageHeaders = headers.images[i++];
        imageHeaders.info.appendTo(out);
        appendRows(out, *image, imageHeaders.info.biBitCount);
    }
    return out;
}

QByteArray serialise(const icorecords::IconHeaders& headers,
                     std::initializer_list<const PreparedImage*> images) {
    return serialise(headers, std::span(images.begin(), images.size()));
}

bool sideInRange(int side) {
    return side >= 1 && side <= 256;
}

} // namespace

IconImages IconImages::fromDocument(const IconDocument& doc, SlotKind selected) {
    return {doc.slot(SlotKind::Small).image,
            doc.slot(SlotKind::Large).image,
            doc.slot(SlotKind::Custom).image,
            doc.slot(SlotKind::Small).hasPicture,
            doc.slot(SlotKind::Large).hasPicture,
            doc.slot(SlotKind::Custom).hasPicture,
            selected};
}

IconImages IconImages::fromFile(const IconFileContents& contents, Colour transparent) {
    const auto orBlank = [transparent](const QImage& image, QSize size) {
        return image.isNull() ? raster::filled(size, transparent) : image;
    };
    IconImages images{orBlank(contents.small, {16, 16}), orBlank(contents.large, {32, 32}),
                      orBlank(contents.custom, contents.customSize)};
    images.smallHasPicture = !contents.small.isNull();
    images.largeHasPicture = !contents.large.isNull();
    images.customHasPicture = !contents.custom.isNull();
    return images;
}

const QImage& IconImages::image(SlotKind kind) const {
    switch (kind) {
    case SlotKind::Small:
        return small;
    case SlotKind::Large:
        return large;
    case SlotKind::Custom:
        break;
    }
    return custom;
}

bool IconImages::hasPicture(SlotKind kind) const {
    switch (kind) {
    case SlotKind::Small:
        return smallHasPicture;
    case SlotKind::Large:
        return largeHasPicture;
    case SlotKind::Custom:
        break;
    }
    return customHasPicture;
}

std::vector<SlotKind> savedSlots(const IconImages& images, IconMode iconMode) {
    switch (iconMode) {
    case IconMode::LargeOnly:
        return {SlotKind::Large};
    case IconMode::SmallOnly:
        return {SlotKind::Small};
    case IconMode::Multi:
        return {SlotKind::Large, SlotKind::Small};
    case IconMode::AnySize:
        return {SlotKind::Custom};
    case IconMode::AllSizes: {
        std::vector<SlotKind> kinds;
        for (SlotKind kind : {SlotKind::Large, SlotKind::Small, SlotKind::Custom})
            if (images.hasPicture(kind))
                kinds.push_back(kind);
        if (kinds.empty())
            kinds.push_back(images.selected);
        return kinds;
    }
    default:
        return {};
    }
}

PreparedImage prepareImage(const QImage& slot, Colour transparent) {
    raster::MaskAndSprite split = raster::maskAndSprite(raster::asRgb32(slot), transparent);
    return {std::move(split.sprite), std::move(split.mask)};
}

QByteArray WriteIcon32(const PreparedImage& large) {
    return serialise(icorecords::SetHeader32(), {&large});
}

QByteArray WriteIcon16(const PreparedImage& small) {
    return serialise(icorecords::SetHeader16(), {&small});
}

QByteArray WriteIconMulti(const PreparedImage& large, const PreparedImage& small) {
    return serialise(icorecords::SetHeaderMulti(), {&large, &small});
}

QByteArray WriteIconAny(const PreparedImage& custom, int bitCount) {
    return serialise(
        icorecords::SetHeaderAny(custom.colour.width(), custom.colour.height(), bitCount),
        {&custom});
}

QByteArray WriteIconAll(const std::vector<SavedImage>& images) {
    std::vector<icorecords::ImageFormat> formats;
    std::vector<const PreparedImage*> prepared;
    for (const SavedImage& saved : images) {
        formats.push_back(
            {saved.image.colour.width(), saved.image.colour.height(), saved.bitCount});
        prepared.push_back(&saved.image);
    }
    return serialise(icorecords::SetHeaderAll(formats), prepared);
}

std::optional<AppError> checkIconImages(const IconImages& images, IconMode iconMode,
                                        int customBits) {
    const auto fits = [&](SlotKind kind) {
        const QImage& image = images.image(kind);
        if (kind != SlotKind::Custom)
            return image.size() ==
                   QSize(kind == SlotKind::Small ? 16 : 32, kind == SlotKind::Small ? 16 : 32);
        return sideInRange(image.width()) && sideInRange(image.height()) &&
               (customBits == 24 || customBits == 32);
    };
    const std::vector<SlotKind> kinds = savedSlots(images, iconMode);
    if (std::all_of(kinds.begin(), kinds.end(), fits))
        return std::nullopt;
    return errors::make(errors::invalidArgument);
}

QByteArray encodeIcon(const IconImages& images, IconMode iconMode, Colour transparent,
                      int customBits) {
    if (checkIconImages(images, iconMode, customBits))
        return {};
    switch (iconMode) {
    case IconMode::LargeOnly:
        return WriteIcon32(prepareImage(images.large, transparent));
    case IconMode::SmallOnly:
        return WriteIcon16(prepareImage(images.small, transparent));
    case IconMode::Multi:
        return WriteIconMulti(prepareImage(images.large, transparent),
                              prepareImage(images.small, transparent));
    case IconMode::AnySize:
        return WriteIconAny(prepareImage(images.custom, transparent), customBits);
    case IconMode::AllSizes: {
        std::vector<SavedImage> saved;
        for (SlotKind kind : savedSlots(images, iconMode))
            saved.push_back({prepareImage(images.image(kind), transparent),
                             kind == SlotKind::Custom ? customBits : 24});
        return WriteIconAll(saved);
    }
    default:
        return {};
    }
}

std::optional<AppError> writeIconFile(const QString& path, const IconImages& images,
                                      IconMode iconMode, Colour transparent, int customBits,
                                      Flush flush) {
    if (savedSlots(images, iconMode).empty())
        return std::nullopt;
    if (std::optional<AppError> error = checkIconImages(images, iconMode, customBits))
        return error;
    const QByteArray bytes = encodeIcon(images, iconMode, transparent, customBits);
    if (flush == Flush::ByCaller)
        return iconfile::replaceFileUnflushed(path, bytes);

    QSaveFile file(path);
    // Unbuffered, so a failing write shows here: a buffered one would only fail while commit()
    // flushes, and that commit still renames the truncated file over the target.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return errors::fromFile(file);
    if (file.write(bytes) != bytes.size()) {
        // A short write sets no error of its own; it means the disk had no room for the rest.
        const AppError error = file.error() == QFileDevice::NoError ? errors::make(errors::diskFull)
                                                                    : errors::fromFile(file);
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return errors::fromFile(file);
    return std::nullopt;
}

QString writeFailureMessage(const AppError& error) {
    return QStringLiteral("WriteDataToFile %1 %2").arg(error.number).arg(error.description);
}

} // namespace icowriter
