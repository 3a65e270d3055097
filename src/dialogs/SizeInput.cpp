#include "dialogs/SizeInput.h"

#include "model/IconDocument.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace {
// A field's text as a number, read the way the dialog always has: blanks around it allowed,
// a decimal point, an optional sign.
std::optional<double> readNumber(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Rounds to the nearest whole number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
double roundHalfEven(double value) {
    return std::nearbyint(value);
}
} // namespace

std::variant<QSize, SizeRejection> checkCustomSize(const QString& widthText,
                                                   const QString& heightText) {
    const std::optional<double> width = readNumber(widthText);
    const std::optional<double> height = readNumber(heightText);
    if (!width || !height)
        return SizeRejection{QStringLiteral("Insert integer numbers!")};
    // Numbers beyond a 16-bit integer count as too large, like any other above the maximum.
    const double w = roundHalfEven(*width);
    const double h = roundHalfEven(*height);
    if (w > maxCustomSide || h > maxCustomSide)
        return SizeRejection{QStringLiteral("Maximun value: 230!")};
    if (w < 1 || h < 1)
        return SizeRejection{QStringLiteral("Minimun value: 1!")};
    return QSize(int(w), int(h));
}
