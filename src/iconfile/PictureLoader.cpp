#include "iconfile/PictureLoader.h"

#include "iconfile/DibHeader.h"
#include "iconfile/FileBytes.h"
#include "iconfile/IcoDirectory.h"
#include "iconfile/IcoPages.h"
#include "iconfile/MetafileHeader.h"
#include "iconfile/MetafileRenderer.h"
#include "model/IconDocument.h"
#include "model/Raster.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

bool fitsCustomSlot(QSize size) {
    return size.width() <= maxCustomSide && size.height() <= maxCustomSide;
}

// Valid entries in the order they are tried: those that fit the Custom slot, largest first, then
// the others in file order.
std::vector<const ico::IcoEntry*> pictureCandidates(const ico::IcoDirectory& directory) {
    std::vector<const ico::IcoEntry*> candidates;
    for (const ico::IcoEntry& entry : directory.entries)
        if (entry.valid())
            candidates.push_back(&entry);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ico::IcoEntry* a, const ico::IcoEntry* b) {
                         const bool aFits = fitsCustomSlot(a->size);
                         const bool bFits = fitsCustomSlot(b->size);
                         if (aFits != bFits)
                             return aFits;
                         if (!aFits)
                             return false;
                         return qint64(a->size.width()) * a->size.height() >
                                qint64(b->size.width()) * b->size.height();
                     });
    return candidates;
}

QImage onBackground(QImage picture, std::optional<Colour> background) {
    if (!background) {
        // In place where the depth allows (RGB32 to ARGB32): a large picture is not held twice.
        picture.convertTo(QImage::Format_ARGB32);
        return picture;
    }
    if (!picture.hasAlphaChannel())
        return raster::asRgb32(picture);
    return raster::composedOver(picture, *background);
}

std::variant<QImage, AppError> loadIconPicture(const QByteArray& fileBytes,
                                               std::optional<Colour> background) {
    const auto read = iconfile::iconBytes(fileBytes);
    if (const AppError* error = std::get_if<AppError>(&read))
        return *error;
    const auto& [bytes, directory] = std::get<iconfile::IconBytes>(read);
    ico::EntryDecoder decoder(bytes);
    for (const ico::IcoEntry* entry : pictureCandidates(directory))
        if (const QImage page = decoder.decode(*entry); !page.isNull())
            return onBackground(page, background);
    return errors::make(errors::invalidPicture);
}

// The size a PNG's header chunk states. Qt tells a PNG's size only once it has read every chunk
// up to the pixel data, which a truncated or hostile file may not have.
QSize pngHeaderSize(const QByteArray& bytes) {
    static const QByteArray signature = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    if (bytes.size() < signature.size() + 8 || !bytes.startsWith(signature))
        return {};
    const auto word = [&bytes](qsizetype at) {
        return qFromBigEndian<quint32>(bytes.constData() + at);
    };
    const quint32 width = word(signature.size());
    const quint32 height = word(signature.size() + 4);
    if (width == 0 || height == 0 || width > quint32(INT_MAX) || height > quint32(INT_MAX))
        return {};
    return QSize(int(width), int(height));
}

// Whether an uncompressed BMP's rows run past the end of its bytes. Qt's reader fills the rows a
// cut-short file leaves out with black and reports success; such a file is refused instead.
// Run-length compressed rows have no size to check before they are decoded.
bool bmpEndsEarly(const QByteArray& bytes) {
    constexpr qsizetype fileHeaderBytes = 14;
    if (bytes.size() < fileHeaderBytes + 16 || !bytes.startsWith("BM"))
        return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::optional<dib::InfoHeader> header =
        dib::readInfoHeader(data + fileHeaderBytes, bytes.size() - fileHeaderBytes);
    if (!header)
        return false;
    const quint32 compression = header->compression;
    if (compression != dib::uncompressed && compression != dib::bitFields &&
        compression != dib::alphaBitFields)
        return false;
    // Sizes no reader takes are left to the reader to refuse (and keep the sums below in range).
    constexpr qint64 largestSide = qint64(1) << 24;
    if (header->bitCount > 32 || header->width <= 0 || header->width > largestSide ||
        header->height > largestSide)
        return false;
    const qint64 pixelsOffset = qFromLittleEndian<quint32>(data + 10);
    return pixelsOffset + header->rowBytes() * header->height > bytes.size();
}

// Whether a GIF or JPEG file is far too short to hold every pixel its header declares: their
// readers fill what the data leaves out and report success. No complete GIF is that short, as an
// LZW code of at least 8 bits stands for at most 4096 pixels. A Huffman-coded JPEG spends at
// least a bit on each 8 x 8 block; arithmetic coding can spend much less on a plain picture,
// so the bound for JPEG leaves room for one bit in 256 blocks.
bool compressedEndsEarly(const QByteArray& format, QSize size, qsizetype bytes) {
    const qint64 pixels = qint64(size.width()) * size.height();
    if (format == "gif")
        return bytes < pixels / 4096;
    if (format == "jpeg" || format == "jpg")
        return bytes < pixels / (64 * 256 * 8);
    return false;
}

// What decoding takes for each pixel: 8 or 16 bytes for the deep formats of PNG and TIFF, 8 for
// GIF (Qt's reader keeps a backing store beside the frame), else 4. Only the PNG and TIFF readers
// are asked for their format: Qt's JPEG reader answers a damaged header with whatever its memory
// held, even a value past the enumeration.
qint64 bytesPerDecodedPixel(QImageReader& reader) {
    if (reader.format() == "gif")
        return 8;
    if (reader.format() != "png" && reader.format() != "tiff")
        return 4;
    switch (int(reader.imageFormat())) {
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied:
        return 8;
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied:
        return 16;
    default:
        return 4;
    }
}

AppError endsEarly() {
    AppError error = errors::make(errors::invalidPicture);
    error.description += QStringLiteral(": the file ends before the picture does");
    return error;
}

bool isIconFormat(const QByteArray& format) {
    return format == "ico" || format == "cur";
}

} // namespace

namespace {
// A metafile has no alpha: what it leaves unpainted shows `background`, or is transparent when
// there is none. It is drawn over a colour that drawings hardly use, which then becomes clear.
std::variant<QImage, AppError> metafilePicture(const QByteArray& bytes,
                                               std::optional<Colour> background) {
    if (background)
        return renderMetafile(bytes, *background);
    const Colour unpainted = Colour::fromRgb(1, 254, 3);
    auto rendered = renderMetafile(bytes, unpainted);
    if (QImage* image = std::get_if<QImage>(&rendered))
        *image = raster::keyedToAlpha(*image, unpainted);
    return rendered;
}
} // namespace

std::variant<QImage, AppError> loadPicture(const QString& path, std::optional<Colour> background) {
    const QFileInfo info(path);
    if (!info.exists())
        return errors::make(info.absoluteDir().exists() ? errors::fileNotFound
                                                        : errors::pathNotFound);
    if (info.isDir())
        return errors::isDirectory();
    const auto read = iconfile::readFileBytes(path);
    if (const AppError* error = std::get_if<AppError>(&read))
        return *error;
    return loadPictureBytes(std::get<QByteArray>(read), info.suffix().toLower(), background);
}

AppError pictureTooLarge(QSize size, qint64 mostPixels) {
    AppError error = errors::make(errors::invalidPicture);
    error.description += QStringLiteral(": the picture is %1 x %2 pixels, more than the %3 "
                                        "pixels a picture may have")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(mostPixels);
    return error;
}

std::variant<QImage, AppError> loadPictureBytes(const QByteArray& bytes, const QString& suffix,
                                                std::optional<Colour> background,
                                                qint64 mostPixels) {
    // A favicon.ico may hold a PNG or a BMP: an icon's name counts only with an icon's header.
    if ((suffix == QLatin1String("cur") || suffix == QLatin1String("ico")) &&
        ico::hasIconHeader(bytes))
        return loadIconPicture(bytes, background);
    if (suffix == QLatin1String("wmf"))
        return metafilePicture(bytes, background);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The content decides the format; the name's suffix only names one that has no signature
    // (TGA, say) and that Qt reads.
    std::optional<QImageReader> found(std::in_place, &buffer);
    if (found->format().isEmpty()) {
        const QByteArray hint = suffix.toLatin1();
        if (QImageReader::supportedImageFormats().contains(hint) && !isIconFormat(hint)) {
            buffer.seek(0);
            found.emplace(&buffer, hint);
        }
    }
    QImageReader& reader = *found;
    if (isIconFormat(reader.format()))
        return loadIconPicture(bytes, background);
    // Qt has no metafile reader: bytes it does not know are a metafile when their header says so.
    if (reader.format().isEmpty() && wmf::looksLikeMetafile(bytes))
        return metafilePicture(bytes, background);
    QSize size = reader.size();
    if (!size.isValid())
        size = pngHeaderSize(bytes);
    // The bound is for pictures that decode at four bytes a pixel and are then converted; one
    // that takes more to decode (16-bit channels, a GIF) gets fewer pixels for the same bytes.
    const qint64 decodedBytesPerPixel = bytesPerDecodedPixel(reader);
    const qint64 pixelBound = mostPixels * 8 / (decodedBytesPerPixel + 4);
    if (size.isValid() && qint64(size.width()) * size.height() > pixelBound)
        return pictureTooLarge(size, pixelBound);
    if ((reader.format() == "bmp" && bmpEndsEarly(bytes)) ||
        (size.isValid() && compressedEndsEarly(reader.format(), size, bytes.size())))
        return endsEarly();
    // A reader that cannot tell the size before decoding is held to the same budget.
    constexpr qint64 megabyte = 1024 * 1024;
    reader.setAllocationLimit(int((pixelBound * decodedBytesPerPixel + megabyte - 1) / megabyte));
    QImage picture = reader.read();
    if (picture.isNull())
        return errors::make(errors::invalidPicture);
    return onBackground(std::move(picture), background);
}
