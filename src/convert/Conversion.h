#pragma once

#include "model/Colour.h"
#include "model/IconDocument.h"

#include <QSize>
#include <QString>
#include <QTextStream>
#include <optional>
#include <vector>

struct ConversionOptions {
    QString input;
    QString output;
    // Unset: "All sizes" for an icon that holds images besides its slots' and what the icon's
    // images give otherwise; "MultiImage" for pictures.
    std::optional<IconMode> iconMode;
    int bits = 32;                   // of the Custom image
    std::optional<QSize> customSize; // of a picture's Custom image; unset: from the picture
    // The colour made transparent; unset, no pixel becomes transparent by its colour.
    std::optional<Colour> transparent;
    // Not empty: an icon set of these square sizes (1..256) made from the picture.
    std::vector<int> sizes;
    // A batch flushes its whole folder once at the end instead of each file.
    bool flushEachFile = true;
};

// Converts a picture or an icon into an icon file without a window, through the same reader and
// writer as Open and Save. Returns the exit status: 0 written, 1 failed (nothing is written), 2 an
// option that does not suit the input. Problems are one line each on `err`; a warning about
// images that could not be read, or that the output leaves out, is one line too and still ends
// in success.
int convertFile(const ConversionOptions& options, QTextStream& err);

// The Custom size a picture gets when none is asked for: its own size when it fits in 230 x 230,
// otherwise the largest size with its proportions that does.
QSize customSizeFor(QSize picture);
