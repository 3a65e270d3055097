#pragma once

// What every fuzz target shares: the application Qt's image plugins and fonts need, and checks
// that abort with a message, so that libFuzzer (or the replay) stops at the first broken promise.

#include "model/AppError.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace fuzzchecks {

// One offscreen application for the whole run: the metafile renderer draws text only under one.
inline void ensureApplication() {
    if (QCoreApplication::instance() != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "glyphsmith-fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

inline void require(bool holds, const char* what) {
    if (!holds)
        fail(what);
}

// A refusal is an error with a number and a text to show.
inline void requireSoundError(const AppError& error) {
    require(error.number > 0, "an error without a number");
    require(!error.description.isEmpty(), "an error without a description");
}

// A raster the editor can take: Format_RGB32, not empty, every pixel opaque.
inline void requireRaster(const QImage& image, QSize largest) {
    require(!image.isNull(), "a null image where a picture was promised");
    require(image.format() == QImage::Format_RGB32, "a picture that is not Format_RGB32");
    require(image.width() <= largest.width() && image.height() <= largest.height(),
            "a picture larger than the reader allows");
}

// Either a raster as above or a sound error.
inline void requireResult(const std::variant<QImage, AppError>& result, QSize largest) {
    if (const AppError* error = std::get_if<AppError>(&result))
        requireSoundError(*error);
    else
        requireRaster(std::get<QImage>(result), largest);
}

} // namespace fuzzchecks
