/*
 * Reads the frame of a Windows metafile straight from its bytes. It takes in turn the optional
 * 22-byte placeable header with its bounding box and units per inch, the 18-byte standard header
 * that must follow it, and the first SetWindowOrg and SetWindowExt records after that.
 * readMetafileFrame gathers these into a MetafileFrame. metafileSize turns the frame into a pixel
 * size and refuses oversized placeable pictures. logicalMapping combines the frame with the window
 * in force when drawing to give the origin and scale from logical units to pixels. All values are
 * little-endian.
 */
#include "iconfile/MetafileHeader.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace wmf {
namespace {

constexpr quint16 setWindowOrgRecord = 0x020B;
constexpr quint16 setWindowExtRecord = 0x020C;
constexpr quint16 endOfFileRecord = 0x0000;

// None of these readers checks bounds; each caller makes sure the bytes reach past the value
// before reading it.
quint16 word(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
qint16 signedWord(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<qint16>(bytes.constData() + at);
}
quint32 doubleWord(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

bool isPlaceable(const QByteArray& bytes) {
    return bytes.size() >= placeableHeaderBytes && doubleWord(bytes, 0) == placeableKey;
}

// The standard header: in memory (1) or on disk (2), nine words long, of Windows 2 or 3.
bool isStandardHeader(const QByteArray& bytes, qsizetype at) {
    // The size check comes first, so the three words below are read only from bytes that exist.
    if (bytes.size() < at + standardHeaderBytes)
        return false;
    const quint16 type = word(bytes, at);
    const quint16 headerWords = word(bytes, at + 2);
    const quint16 version = word(bytes, at + 4);
    return (type == 1 || type == 2) && headerWords == standardHeaderBytes / 2 &&
           (version == 0x0100 || version == 0x0300);
}

// The window origin and extent of the first records that set them. Records are walked by their
// own sizes and the walk stops at the end of the bytes, so a damaged size cannot loop.
void readWindow(const QByteArray& bytes, qsizetype at, MetafileFrame& frame) {
    // Each record starts with its size in 16-bit words as a 32-bit value, then its function word,
    // so six bytes are needed to read both; the walk also ends once both window values are found.
    while (at + 6 <= bytes.size() && !(frame.windowOrigin && frame.windowExtent)) {
        const quint32 words = doubleWord(bytes, at);
        const quint16 function = word(bytes, at + 4);
        // A size below three words is smaller than the record's own header and could not move the
        // walk on, so it ends the walk, as the end-of-file record does.
        if (words < 3 || function == endOfFileRecord)
            return;
        if ((function == setWindowOrgRecord || function == setWindowExtRecord) && words >= 5 &&
            at + 10 <= bytes.size()) {
            // The parameters come in reverse order: y before x.
            const int y = signedWord(bytes, at + 6);
            const int x = signedWord(bytes, at + 8);
            if (function == setWindowOrgRecord && !frame.windowOrigin)
                frame.windowOrigin = QPoint(x, y);
            if (function == setWindowExtRecord && !frame.windowExtent)
                frame.windowExtent = QSize(x, y);
        }
        // Advances by the record's stated size: a record of 5 words moves 10 bytes on, and since
        // words is at least 3 here each step moves forward.
        at += qsizetype(words) * 2;
    }
}

AppError tooLarge(double width, double height) {
    AppError error = errors::make(errors::invalidPicture);
    error.description += QStringLiteral(": the metafile asks for %1 x %2 pixels, more than %3 x %3")
                             .arg(std::ceil(width), 0, 'f', 0)
                             .arg(std::ceil(height), 0, 'f', 0)
                             .arg(largestPlaceableSide);
    return error;
}

int atLeastOnePixel(double length) {
    return std::max(1, int(std::lround(length)));
}

} // namespace

bool looksLikeMetafile(const QByteArray& bytes) {
    return isPlaceable(bytes) || isStandardHeader(bytes, 0);
}

std::variant<MetafileFrame, AppError> readMetafileFrame(const QByteArray& bytes) {
    MetafileFrame frame;
    qsizetype at = 0;
    if (isPlaceable(bytes)) {
        frame.placeable = true;
        const int left = signedWord(bytes, 6);
        const int top = signedWord(bytes, 8);
        const int right = signedWord(bytes, 10);
        const int bottom = signedWord(bytes, 12);
        // The corners may be written in either order; min and abs normalise them, so left 100 and
        // right -50 give x -50 and width 150.
        frame.bounds = QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                             QSize(std::abs(right - left), std::abs(bottom - top)));
        frame.unitsPerInch = word(bytes, 14);
        at = placeableHeaderBytes;
    }
    if (!isStandardHeader(bytes, at))
        return errors::make(errors::invalidPicture);
    // Window records are looked for only after the standard header, which itself follows the
    // placeable one when there is one.
    readWindow(bytes, at + standardHeaderBytes, frame);
    return frame;
}

std::variant<QSize, AppError> metafileSize(const MetafileFrame& frame, QSizeF drawnExtent) {
    if (frame.placeable) {
        // Zero units per inch would divide by zero below, and an empty box has no size to scale.
        if (frame.unitsPerInch == 0 || frame.bounds.isEmpty())
            return errors::make(errors::invalidPicture);
        // Example: a box 1440 units wide at 1440 units per inch is one inch, so 96 pixels.
        const double dotsPerUnit = double(screenDotsPerInch) / frame.unitsPerInch;
        const double width = frame.bounds.width() * dotsPerUnit;
        const double height = frame.bounds.height() * dotsPerUnit;
        if (width > largestPlaceableSide || height > largestPlaceableSide)
            return tooLarge(width, height);
        // A side under half a pixel would round to zero, so each side is raised to at least one
        // pixel.
        return QSize(atLeastOnePixel(width), atLeastOnePixel(height));
    }
    const QSize extent = frame.windowExtent.value_or(QSize(0, 0));
    // A window extent with a zero side gives no shape, so the drawn extent is used instead;
    // negative extents count by their magnitude.
    const QSizeF logical = extent.width() != 0 && extent.height() != 0
                               ? QSizeF(std::abs(extent.width()), std::abs(extent.height()))
                               : drawnExtent;
    // Written as a negation so that a NaN extent is refused as well as a small one.
    if (!(logical.width() >= 1 && logical.height() >= 1))
        return errors::make(errors::invalidPicture);
    // Only ever shrinks: an extent of 2000 by 1000 gives scale 1024/2000 = 0.512 and a 1024 by 512
    // picture, while 300 by 200 keeps scale 1.
    const double scale =
        std::min(1.0, largestUnplacedSide / std::max(logical.width(), logical.height()));
    return QSize(atLeastOnePixel(logical.width() * scale),
                 atLeastOnePixel(logical.height() * scale));
}

LogicalMapping logicalMapping(const MetafileFrame& frame, QSize picture, QRect window,
                              QSizeF drawnExtent) {
    // A window origin record, when seen, makes the window in force the origin; otherwise a
    // placeable box's corner, else the logical origin.
    const QPointF origin = frame.windowOrigin ? QPointF(window.topLeft())
                           : frame.placeable  ? QPointF(frame.bounds.topLeft())
                                              : QPointF(0, 0);
    const bool windowSized = frame.windowExtent && window.width() != 0 && window.height() != 0;
    const QSizeF extent = windowSized ? QSizeF(std::abs(window.width()), std::abs(window.height()))
                          : frame.placeable ? QSizeF(frame.bounds.size())
                                            : drawnExtent;
    // With no positive extent the mapping falls back to one pixel per logical unit rather than
    // dividing by zero.
    if (!(extent.width() > 0 && extent.height() > 0))
        return {origin, QPointF(1, 1)};
    // Example: an extent of 2000 by 1000 over a 1024 by 512 picture gives a scale of 0.512 on both
    // axes.
    return {origin, QPointF(picture.width() / extent.width(), picture.height() / extent.height())};
}

} // namespace wmf
