#include "convert/Conversion.h"

#include "iconfile/IcoWriter.h"
#include "iconfile/IconFileReader.h"
#include "iconfile/PictureLoader.h"
#include "import/ImportGeometry.h"
#include "import/Resample.h"
#include "model/IconDocument.h"
#include "model/Raster.h"

#include <QPainter>
#include <variant>

namespace {

// `picture` at the top-left of a transparent image of `size`.
QImage placedTopLeft(const QImage& picture, QSize size) {
    QImage placed = blankImage(size);
    QPainter painter(&placed);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
    return placed;
}

// A picture as the slot of `size` would receive it: whole, at its top-left, when it fits; as the
// import window's "Select all" with "Resize" gives it when it is larger (the whole picture
// stretched into the slot with its proportions, the rest transparent), alpha and all.
QImage pictureForSlot(const QImage& picture, QSize size) {
    if (picture.width() <= size.width() && picture.height() <= size.height())
        return placedTopLeft(picture, size);
    QImage slot = blankImage(size);
    raster::stretchDraw(slot, importgeometry::resizePlacement(picture.size(), size),
                        picture.convertToFormat(QImage::Format_ARGB32), picture.rect());
    return slot;
}

// The three slots of a picture, each holding it.
IconImages picturesImages(const QImage& picture, const ConversionOptions& options) {
    IconImages images;
    const QSize sizes[] = {
        {16, 16}, {32, 32}, options.customSize.value_or(customSizeFor(picture.size()))};
    for (SlotKind kind : {SlotKind::Small, SlotKind::Large, SlotKind::Custom})
        images.slot(kind) = {pictureForSlot(picture, sizes[int(kind)]), true, true};
    return images;
}

// An icon set of the given square sizes, each rescaled from the whole picture with its
// proportions kept and centred.
std::variant<IconImages, QString> iconSet(const QImage& picture, const std::vector<int>& sides) {
    IconImages images;
    for (int side : sides) {
        const QSize scaled =
            picture.size().scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1});
        auto rescaled = resample::lanczosRescaled(picture, scaled);
        if (const AppError* error = std::get_if<AppError>(&rescaled))
            return error->message();
        QImage image = std::get<QImage>(rescaled);
        if (scaled != QSize(side, side)) {
            QImage square = blankImage({side, side});
            QPainter painter(&square);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, image);
            painter.end();
            image = square;
        }
        images.kept.push_back(icowriter::entryOf(image));
    }
    return images;
}

QString slotName(SlotKind kind) {
    switch (kind) {
    case SlotKind::Small:
        return QStringLiteral("16x16");
    case SlotKind::Large:
        return QStringLiteral("32x32");
    case SlotKind::Custom:
        break;
    }
    return QStringLiteral("custom-size");
}

} // namespace

QSize customSizeFor(QSize picture) {
    const QSize room(maxCustomSide, maxCustomSide);
    if (picture.width() <= room.width() && picture.height() <= room.height())
        return picture;
    const QSize fitted = importgeometry::resizePlacement(picture, room).size();
    return fitted.expandedTo({1, 1});
}

int convertFile(const ConversionOptions& options, QTextStream& err) {
    const auto fail = [&err, &options](const QString& text, int status = 1) {
        err << "glyphsmith: " << options.input << ": " << text << '\n';
        return status;
    };
    const auto keyed = [&options](const QImage& image) {
        return options.transparent ? raster::keyedToAlpha(image, *options.transparent) : image;
    };
    IconImages images;
    IconImages iconImages; // what an icon input holds, to tell what the output leaves out
    IconMode iconMode = IconMode::Multi;
    QImage picture;
    if (options.sizes.empty()) {
        const auto read = readIconOrPicture(options.input);
        if (const AppError* error = std::get_if<AppError>(&read))
            return fail(error->message());
        if (const QImage* loaded = std::get_if<QImage>(&read)) {
            picture = keyed(*loaded);
        } else {
            const IconFileContents& contents = std::get<IconFileContents>(read);
            if (const QString warning = unreadImagesWarning(contents); !warning.isEmpty())
                err << "glyphsmith: " << options.input << ": " << warning << '\n';
            iconImages = contents.images;
            // An icon none of whose images fits a slot keeps them as they are, unless a mode
            // asks for slots, which are then made from its largest image.
            const bool slotsFromPicture = !contents.largePicture.isNull() && options.iconMode &&
                                          *options.iconMode != IconMode::AllSizes;
            if (!slotsFromPicture) {
                if (options.customSize)
                    return fail(QStringLiteral("--size is for pictures; this icon's images keep "
                                               "their sizes"),
                                2);
                images = contents.images;
                for (ImageSlot& slot : images.imageSlots)
                    if (slot.hasPicture)
                        slot.image = keyed(slot.image);
                iconMode = contents.iconMode;
            } else {
                picture = keyed(contents.largePicture);
            }
        }
    } else {
        // A set made with --sizes takes one picture, whatever the input holds.
        const auto loaded = loadPicture(options.input, std::nullopt);
        if (const AppError* error = std::get_if<AppError>(&loaded))
            return fail(error->message());
        picture = keyed(std::get<QImage>(loaded));
    }
    if (!options.sizes.empty()) {
        if (options.iconMode || options.customSize)
            return fail(QStringLiteral("--sizes makes its own set; leave out --mode and --size"),
                        2);
        auto made = iconSet(picture, options.sizes);
        if (const QString* problem = std::get_if<QString>(&made))
            return fail(*problem);
        images = std::get<IconImages>(made);
        iconMode = IconMode::AllSizes;
    } else if (!picture.isNull()) {
        images = picturesImages(picture, options);
    }
    if (options.iconMode) {
        iconMode = *options.iconMode;
        // Writing a blank image for one the icon does not have would pass off nothing as a copy.
        for (SlotKind kind : icowriter::savedSlots(images, iconMode))
            if (!images.slot(kind).hasPicture)
                return fail(
                    QStringLiteral("the icon has no %1 image to write").arg(slotName(kind)));
        if (const std::vector<QSize> dropped = icowriter::imagesLeftOut(iconImages, iconMode);
            !dropped.empty())
            err << "glyphsmith: " << options.input << ": the output leaves out "
                << sizesText(dropped) << '\n';
    }

    const std::optional<AppError> error = icowriter::writeIconFile(
        options.output, images, iconMode, options.bits,
        options.flushEachFile ? iconfile::Flush::BeforeReturn : iconfile::Flush::ByCaller);
    if (error)
        return fail(QStringLiteral("%1: %2").arg(options.output, error->message()));
    return 0;
}
