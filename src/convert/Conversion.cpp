#include "convert/Conversion.h"

#include "iconfile/IcoWriter.h"
#include "iconfile/IconFileReader.h"
#include "iconfile/PictureLoader.h"
#include "import/ImportSession.h"
#include "model/IconDocument.h"
#include "model/Raster.h"
#include "platform/Messages.h"

#include <QFile>
#include <optional>

namespace {
const char* const usage =
    "Usage: glyphsmith [ICON-FILE]\n"
    "       glyphsmith --convert INPUT OUTPUT [--mode 32x32|16x16|multi|any] [--bits 24|32]\n"
    "                  [--transparent RRGGBB]\n"
    "\n"
    "Converts INPUT (an icon, cursor or picture) into the icon file OUTPUT without a window.\n"
    "  --mode         the images written: 32x32, 16x16, multi (both) or any (the custom size);\n"
    "                 by default the mode the icon's images give, multi for pictures\n"
    "  --bits         bits per pixel of the custom-size image (default 32)\n"
    "  --transparent  the colour that becomes transparent (default EFEFEF, the editor's\n"
    "                 window background)\n";

// The window background of the desktop's standard palette, which the editor samples as its
// transparent colour; there is no window to sample here.
constexpr Colour defaultTransparent = Colour::fromRgb(0xEF, 0xEF, 0xEF);

struct Options {
    QString input;
    QString output;
    std::optional<IconMode> iconMode;
    int bits = 32;
    Colour transparent = defaultTransparent;
};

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

std::optional<IconMode> modeNamed(const QString& name) {
    static const QStringList names = {"32x32", "16x16", "multi", "any"};
    return iconmode::fromListIndex(int(names.indexOf(name)));
}

std::optional<Colour> colourNamed(const QString& hex) {
    bool ok = false;
    const uint rgb = hex.toUInt(&ok, 16);
    if (!ok || hex.size() != 6)
        return std::nullopt;
    return Colour::fromRgb(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
}

// Parses the arguments after --convert; the error text on failure.
std::variant<Options, QString> parse(const QStringList& args) {
    Options options;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (arg == QLatin1String("--convert"))
            continue;
        if (arg == QLatin1String("--mode")) {
            const std::optional<QString> v = value();
            options.iconMode = v ? modeNamed(*v) : std::nullopt;
            if (!options.iconMode)
                return QStringLiteral("--mode needs one of 32x32, 16x16, multi, any");
        } else if (arg == QLatin1String("--bits")) {
            const std::optional<QString> v = value();
            if (!v || (*v != QLatin1String("24") && *v != QLatin1String("32")))
                return QStringLiteral("--bits needs 24 or 32");
            options.bits = v->toInt();
        } else if (arg == QLatin1String("--transparent")) {
            const std::optional<QString> v = value();
            const std::optional<Colour> colour = v ? colourNamed(*v) : std::nullopt;
            if (!colour)
                return QStringLiteral("--transparent needs a colour as RRGGBB, such as EFEFEF");
            options.transparent = *colour;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option %1").arg(arg);
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 2)
        return QStringLiteral("--convert needs an INPUT and an OUTPUT file (see --help)");
    options.input = positional[0];
    options.output = positional[1];
    return options;
}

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
    session.cmdselect_Click();
    if (!session.Command1_Click() || !session.result())
        return messages.lastMessage;
    return session.result()->work;
}
} // namespace

bool isConversionRequest(const QStringList& arguments) {
    return arguments.contains(QLatin1String("--convert")) ||
           arguments.contains(QLatin1String("--help"));
}

int runConversion(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (arguments.contains(QLatin1String("--help"))) {
        out << usage;
        return 0;
    }
    const auto parsed = parse(arguments);
    if (const QString* problem = std::get_if<QString>(&parsed)) {
        err << "glyphsmith: " << *problem << '\n';
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    const auto fail = [&err, &options](const QString& text) {
        err << "glyphsmith: " << options.input << ": " << text << '\n';
        return 1;
    };

    icowriter::IconImages images;
    IconMode iconMode = IconMode::Multi;
    if (isIconFile(options.input)) {
        const auto read = readIconFile(options.input, options.transparent);
        if (const AppError* error = std::get_if<AppError>(&read))
            return fail(error->message());
        const IconFileContents& contents = std::get<IconFileContents>(read);
        const auto orBlank = [&options](const QImage& image, QSize size) {
            return image.isNull() ? raster::filled(size, options.transparent) : image;
        };
        images = {orBlank(contents.small, {16, 16}), orBlank(contents.large, {32, 32}),
                  orBlank(contents.custom, contents.customSize)};
        iconMode = contents.iconMode;
    } else {
        const auto loaded = loadPicture(options.input, options.transparent);
        if (const AppError* error = std::get_if<AppError>(&loaded))
            return fail(error->message());
        const QImage& picture = std::get<QImage>(loaded);
        QImage* slotImages[] = {&images.small, &images.large, &images.custom};
        const QSize sizes[] = {{16, 16}, {32, 32}, {defaultCustomSide, defaultCustomSide}};
        for (int i = 0; i < 3; ++i) {
            auto slot = pictureForSlot(picture, sizes[i], options.transparent);
            if (const QString* problem = std::get_if<QString>(&slot))
                return fail(*problem);
            *slotImages[i] = std::get<QImage>(slot);
        }
    }
    if (options.iconMode)
        iconMode = *options.iconMode;

    const std::optional<AppError> error = icowriter::writeIconFile(
        options.output, images, iconMode, options.transparent, options.bits);
    if (error) {
        err << "glyphsmith: " << options.output << ": " << error->message() << '\n';
        return 1;
    }
    return 0;
}
