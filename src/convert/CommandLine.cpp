/*
 * Reads the program's own arguments and runs what they ask for without a window. Help is checked
 * first, then --version, then --batch, then a single conversion. parseArguments serves both
 * --convert and --batch: it walks the arguments once, consumes each option's value by moving the
 * index past it, and gathers every other argument as a positional name. parseConversion and
 * parseBatch then turn those names into ConversionOptions or a BatchRequest. Any problem comes
 * back as text in the variant, and runCommandLine prints it as one line on err with status 2.
 */
#include "convert/CommandLine.h"

#include "Version.h"
#include "convert/Batch.h"
#include "convert/Conversion.h"
#include "model/IconDocument.h"

#include <QRegularExpression>
#include <optional>
#include <variant>

namespace {
const char* const usage =
    "Usage: glyphsmith [ICON-FILE]\n"
    "       glyphsmith --convert INPUT OUTPUT [--mode 32x32|16x16|multi|any|all] [--size WxH]\n"
    "                  [--bits 24|32] [--transparent RRGGBB]\n"
    "       glyphsmith --batch OUTDIR INPUT... [the options of --convert] [--jobs N]\n"
    "       glyphsmith -h | --help | --version\n"
    "\n"
    "Converts INPUT (an icon, cursor or picture) into the icon file OUTPUT without a window.\n"
    "With --batch, converts each INPUT into OUTDIR/NAME.ico, NAME being the INPUT's name without\n"
    "its extension; an INPUT of - reads more input names from standard input, one per line.\n"
    "  --mode         the images written: 32x32, 16x16, multi (both), any (the custom size)\n"
    "                 or all (every image there is); by default the mode the icon's images\n"
    "                 give, multi for pictures\n"
    "  --size         the custom size of a picture's image, each side 1 to 230 (default: the\n"
    "                 picture's size, scaled down to fit in 230x230)\n"
    "  --bits         bits per pixel of the custom-size image (default 32)\n"
    "  --transparent  the colour that becomes transparent (default EFEFEF, the editor's\n"
    "                 window background)\n"
    "  --jobs         how many files --batch converts at once (default: one per processor)\n"
    "  -h, --help     show this text\n"
    "  --version      show the version\n";

const QLatin1String convertOption("--convert");
const QLatin1String batchOption("--batch");
// A lone "-" is a positional name only in a batch; in a conversion the last branch of
// parseArguments reports it as an unknown option.
const QLatin1String standardInput("-");

bool isHelp(const QString& arg) {
    return arg == QLatin1String("-h") || arg == QLatin1String("--help");
}

// The names follow the order of the Design Mode list.
std::optional<IconMode> modeNamed(const QString& name) {
    static const QStringList names = {"32x32", "16x16", "multi", "any", "all"};
    // A name not in the list gives index -1, which goes to fromListIndex as it is.
    return iconmode::fromListIndex(int(names.indexOf(name)));
}

std::optional<Colour> colourNamed(const QString& hex) {
    bool ok = false;
    const uint rgb = hex.toUInt(&ok, 16);
    // The length check rejects short or long hex such as "FFF", even when toUInt reads it.
    if (!ok || hex.size() != 6)
        return std::nullopt;
    // Each byte is taken from the packed value: "EFEFEF" gives 0xEFEFEF, and 0xEFEFEF >> 16 & 0xFF
    // is 239, and likewise for green and blue.
    return Colour::fromRgb(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
}

std::optional<QSize> sizeNamed(const QString& text) {
    // At most three digits a side keeps toInt far from overflow before the range check: "64x48"
    // gives 64 by 48, while "0x5" matches but then fails the range check.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})x(\\d{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const auto inRange = [](int side) { return side >= 1 && side <= maxCustomSide; };
    if (!inRange(size.width()) || !inRange(size.height()))
        return std::nullopt;
    return size;
}

// What the options of a conversion or a batch give.
struct ParsedArguments {
    ConversionOptions options;
    QStringList positional;
    int jobs = 0;
};

// The options of a conversion or (with `batch`) a batch; the error text on failure.
std::variant<ParsedArguments, QString> parseArguments(const QStringList& args, bool batch) {
    ConversionOptions options;
    QStringList positional;
    int jobs = 0;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Taking the value advances i, so the next pass does not see the value as an argument; a
        // missing value gives nullopt, which each option reports with its own message.
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        // The flag of the current mode may stand anywhere and is skipped. The other mode's flag
        // falls through to the unknown-option branch.
        if (arg == (batch ? batchOption : convertOption))
            continue;
        if (arg == QLatin1String("--mode")) {
            const std::optional<QString> v = value();
            // A missing value and an unknown mode name both leave iconMode empty and give the same
            // message.
            options.iconMode = v ? modeNamed(*v) : std::nullopt;
            if (!options.iconMode)
                return QStringLiteral("--mode needs one of 32x32, 16x16, multi, any, all");
        } else if (arg == QLatin1String("--size")) {
            const std::optional<QString> v = value();
            options.customSize = v ? sizeNamed(*v) : std::nullopt;
            if (!options.customSize)
                return QStringLiteral("--size needs a width and a height from 1 to 230, "
                                      "such as 64x48");
        } else if (arg == QLatin1String("--bits")) {
            const std::optional<QString> v = value();
            // The comparison is exact, so "032" or "24 " is refused.
            if (!v || (*v != QLatin1String("24") && *v != QLatin1String("32")))
                return QStringLiteral("--bits needs 24 or 32");
            options.bits = v->toInt();
        } else if (arg == QLatin1String("--transparent")) {
            const std::optional<QString> v = value();
            const std::optional<Colour> colour = v ? colourNamed(*v) : std::nullopt;
            if (!colour)
                return QStringLiteral("--transparent needs a colour as RRGGBB, such as EFEFEF");
            options.transparent = *colour;
        } else if (batch && arg == QLatin1String("--jobs")) {
            const std::optional<QString> v = value();
            bool ok = false;
            // With no value, ok stays false and the error is returned; jobs is left at 0 only when
            // --jobs is absent, and 0 means one thread per core.
            jobs = v ? v->toInt(&ok) : 0;
            if (!ok || jobs < 1)
                return QStringLiteral("--jobs needs a number of at least 1");
        } else if (arg.startsWith('-') && !(batch && arg == standardInput)) {
            return QStringLiteral("unknown option %1 (see --help)").arg(arg);
        } else {
            positional << arg;
        }
    }
    // A repeated option overwrites the earlier one: "--bits 24 --bits 32" gives 32.
    return ParsedArguments{options, positional, jobs};
}

std::variant<ConversionOptions, QString> parseConversion(const QStringList& args) {
    auto parsed = parseArguments(args, false);
    if (const QString* problem = std::get_if<QString>(&parsed))
        return *problem;
    ParsedArguments& arguments = std::get<ParsedArguments>(parsed);
    // The first positional name is the input and the second is the output, whatever order the
    // options come in.
    if (arguments.positional.size() != 2)
        return QStringLiteral("--convert needs an INPUT and an OUTPUT file (see --help)");
    arguments.options.input = arguments.positional[0];
    arguments.options.output = arguments.positional[1];
    return arguments.options;
}

// The batch, with each "-" among the inputs replaced by the names `in` holds, one a line.
std::variant<BatchRequest, QString> parseBatch(const QStringList& args, QTextStream* in) {
    const auto parsed = parseArguments(args, true);
    if (const QString* problem = std::get_if<QString>(&parsed))
        return *problem;
    const ParsedArguments& arguments = std::get<ParsedArguments>(parsed);
    // A "-" counts as an input here, so the request's inputs can still be empty when `in` is null
    // or holds only empty lines.
    if (arguments.positional.size() < 2)
        return QStringLiteral("--batch needs an OUTDIR and at least one INPUT (see --help)");
    BatchRequest request;
    request.outputFolder = arguments.positional.front();
    request.conversion = arguments.options;
    request.jobs = arguments.jobs;
    for (const QString& input : arguments.positional.sliced(1)) {
        if (input != standardInput) {
            request.inputs << input;
            continue;
        }
        // The first "-" reads `in` to its end, so any later "-" adds nothing. Each line is taken
        // as it stands except that empty lines are skipped.
        while (in != nullptr && !in->atEnd()) {
            const QString name = in->readLine();
            if (!name.isEmpty())
                request.inputs << name;
        }
    }
    return request;
}
} // namespace

// Every argument starting with "-" counts, including a lone "-".
bool isCommandLineRequest(const QStringList& arguments) {
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const QString& arg) { return arg.startsWith('-'); });
}

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // With a null `in`, a batch's "-" adds no names, and with errIsTerminal false no progress line
    // is shown.
    return runCommandLine(arguments, {nullptr, out, err, false});
}

int runCommandLine(const QStringList& arguments, const Console& console) {
    QTextStream& out = console.out;
    QTextStream& err = console.err;
    // Help comes before all else, so "--convert a b --help" prints the usage and converts nothing.
    if (std::any_of(arguments.begin(), arguments.end(), isHelp)) {
        out << usage;
        return 0;
    }
    if (arguments.contains(QLatin1String("--version"))) {
        out << "glyphsmith " << versionText << '\n';
        return 0;
    }
    const auto usageError = [&err](const QString& problem) {
        err << "glyphsmith: " << problem << '\n';
        return 2;
    };
    // A batch is chosen before a conversion, so with both flags present, --convert is reported as
    // an unknown option by parseArguments.
    if (arguments.contains(batchOption)) {
        const auto parsed = parseBatch(arguments, console.in);
        if (const QString* problem = std::get_if<QString>(&parsed))
            return usageError(*problem);
        return convertBatch(std::get<BatchRequest>(parsed), out, err, console.errIsTerminal);
    }
    // Without --convert, the first argument starting with "-" is named as unknown before any
    // parsing.
    if (!arguments.contains(convertOption)) {
        for (const QString& arg : arguments)
            if (arg.startsWith('-'))
                return usageError(QStringLiteral("unknown option %1 (see --help)").arg(arg));
    }
    const auto parsed = parseConversion(arguments);
    if (const QString* problem = std::get_if<QString>(&parsed))
        return usageError(*problem);
    // convertFile writes its own messages to err, and its status becomes the exit status.
    return convertFile(std::get<ConversionOptions>(parsed), err);
}
