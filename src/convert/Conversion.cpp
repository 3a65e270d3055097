#include "convert/Conversion.h"

#include "iconfile/IcoWriter.h"
#include "iconfile/IconFileReader.h"
#include "iconfile/PictureLoader.h"
#include "import/ImportGeometry.h"
#include "import/ImportSession.h"
#include "model/IconDocument.h"
#include "model/Raster.h"
#include "platform/Messages.h"

#include <variant>

namespace {

// The import window's answer when nobody is there to ask: none of its messages can arise from
// "Select all" followed by "Import", so any message is a failure.
class NoMessages final : public Messages {
public:
    QString lastMessage;
    Answer message(const Message& message) override {
        lastMessage = message.text;
        return Answer::Cancel;
    }
};

// A picture as the slot of `size` would receive it: whole, at its top-left, when it fits; as the
// import window's "Select all" with "Resize" would give it when it is larger.
std::variant<QImage, QString> pictureForSlot(const QImage& picture, QSize size,
                                             Colour transparent) {
    if (picture.width() <= size.width() && picture.height() <= size.height())
        return raster::resizedBox(raster::asRgb32(picture), size, transparent);
    NoMessages messages;
    auto opened = ImportSession::open({picture, size, transparent, transparent, false}, messages);
    if (const AppError* error = std::get_if<AppError>(&opened))
        return error->message();
    ImportSession& session = std::get<ImportSession>(opened);
    session.selectWholePicture();
    if (!session.importSelection() || !session.result())
        return messages.lastMessage;
    return session.result()->work;
}

// The three slots of a picture, each holding it.
std::variant<icowriter::IconImages, QString> picturesImages(const QImage& picture,
                                                            const ConversionOptions& options) {
    icowriter::IconImages images;
    QImage* slotImages[] = {&images.small, &images.large, &images.custom};
    const QSize sizes[] = {
        {16, 16}, {32, 32}, options.customSize.value_or(customSizeFor(picture.size()))};
    for (int i = 0; i < 3; ++i) {
        auto slot = pictureForSlot(picture, sizes[i], options.transparent);
        if (const QString* problem = std::get_if<QString>(&slot))
            return *problem;
        *slotImages[i] = std::get<QImage>(slot);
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
    icowriter::IconImages images;
    IconMode iconMode = IconMode::Multi;
    QImage picture;
    if (isIconFile(options.input)) {
        const auto read = readIconFile(options.input, options.transparent);
        if (const AppError* error = std::get_if<AppError>(&read))
            return fail(error->message());
        const IconFileContents& contents = std::get<IconFileContents>(read);
        if (const QString warning = unreadImagesWarning(contents); !warning.isEmpty())
            err << "glyphsmith: " << options.input << ": " << warning << '\n';
        if (contents.largePicture.isNull()) {
            if (options.customSize)
                return fail(QStringLiteral("--size is for pictures; this icon's images keep "
                                           "their sizes"),
                            2);
            images = icowriter::IconImages::fromFile(contents, options.transparent);
            iconMode = contents.iconMode;
        } else {
            picture = contents.largePicture;
        }
    } else {
        const auto loaded = loadPicture(options.input, options.transparent);
        if (const AppError* error = std::get_if<AppError>(&loaded))
            return fail(error->message());
        picture = std::get<QImage>(loaded);
    }
    if (!picture.isNull()) {
        auto made = picturesImages(picture, options);
        if (const QString* problem = std::get_if<QString>(&made))
            return fail(*problem);
        images = std::get<icowriter::IconImages>(made);
    }
    if (options.iconMode) {
        iconMode = *options.iconMode;
        // Writing a blank image for one the icon does not have would pass off nothing as a copy.
        for (SlotKind kind : icowriter::savedSlots(images, iconMode))
            if (!images.hasPicture(kind))
                return fail(
                    QStringLiteral("the icon has no %1 image to write").arg(slotName(kind)));
    }

    const std::optional<AppError> error = icowriter::writeIconFile(
        options.output, images, iconMode, options.transparent, options.bits,
        options.flushEachFile ? icowriter::Flush::BeforeReturn : icowriter::Flush::ByCaller);
    if (error)
        return fail(QStringLiteral("%1: %2").arg(options.output, error->message()));
    return 0;
}
