#pragma once

#include "model/Colour.h"
#include "model/IconDocument.h"

#include <QSize>
#include <QString>
#include <QTextStream>
#include <optional>

// The window background of the desktop's standard palette, which the editor samples as its
// transparent colour; there is no window to sample here.
inline constexpr Colour defaultConversionTransparent = Colour::fromRgb(0xEF, 0xEF, 0xEF);

struct ConversionOptions {
    QString input;
    QString output;
    std::optional<IconMode>
        iconMode;  // unset: what the icon's images give; "MultiImage" for pictures
    int bits = 32; // of the Custom image
    std::optional<QSize> customSize; // of a picture's Custom image; unset: from the picture
    Colour transparent = defaultConversionTransparent;
    // A batch flushes its whole folder once at the end instead of each file.
    bool flushEachFile = true;
};

// Converts a picture or an icon into an icon file without a window, through the same reader and
// writer as Open and Save. Returns the exit status: 0 written, 1 failed (nothing is written), 2 an
// option that does not suit the input. Problems are one line each on `err`; a warning about
// images that could not be read is one line too and still ends in success.
int convertFile(const ConversionOptions& options, QTextStream& err);

// The Custom size a picture gets when none is asked for: its own size when it fits in 230 x 230,
// otherwise the largest size with its proportions that does.
QSize customSizeFor(QSize picture);
