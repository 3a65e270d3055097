#pragma once

// Builds Windows metafiles for tests, record by record, so a test states the shapes it expects
// and can damage any header field. Only the records the tests draw with.

#include "model/Colour.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QtEndian>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace wmffixture {

class Metafile {
public:
    void windowOrg(int x, int y) { record(0x020B, {y, x}); }
    void windowExt(int width, int height) { record(0x020C, {height, width}); }
    void mapMode(int mode) { record(0x0103, {mode}); }

    // PS_NULL is 5; the width is in logical units.
    int pen(int style, int width, Colour colour) {
        record(0x02FA, {style, width, 0, int(colour.value() & 0xFFFF), int(colour.value() >> 16)});
        return newObject();
    }
    // BS_SOLID is 0, BS_NULL 1.
    int brush(Colour colour, int style = 0) {
        record(0x02FC, {style, int(colour.value() & 0xFFFF), int(colour.value() >> 16), 0});
        return newObject();
    }
    // A brush of a 1-bit `side` x `side` checkerboard, black and white.
    int patternBrush(int side) {
        QByteArray bytes;
        appendWord(bytes, 5); // BS_DIBPATTERN
        appendWord(bytes, 0); // DIB_RGB_COLORS
        const int rowBytes = (side + 31) / 32 * 4;
        bytes += bitmapHeader(side, side, 1, 0, 2);
        appendDoubleWord(bytes, 0);
        appendDoubleWord(bytes, 0xFFFFFF);
        for (int y = 0; y < side; ++y)
            bytes.append(rowBytes, y % 2 == 0 ? '\x55' : '\xAA');
        recordBytes(0x0142, bytes);
        return newObject();
    }
    void select(int object) { record(0x012D, {object}); }
    // Frees the object's slot; the next object created takes the lowest free slot.
    void deleteObject(int object) {
        record(0x01F0, {object});
        used_[std::size_t(object)] = false;
    }
    void saveState() { record(0x001E, {}); }
    // Fills with the brush from `at` up to a border of the colour `border`.
    void floodFill(QPoint at, Colour border) {
        record(0x0548,
               {0, int(border.value() & 0xFFFF), int(border.value() >> 16), at.y(), at.x()});
    }
    // PATINVERT over `r` with the brush.
    void patternInvert(QRect r) {
        record(0x061D, {0x0049, 0x005A, r.height(), r.width(), r.top(), r.left()});
    }
    // An 8-bit run-length encoded bitmap of `side` x `side` with no runs (all the first
    // colour, black) stretched over `target`: a few bytes that decode to every pixel.
    void emptyRunLengthBitmap(int side, QRect target) {
        QByteArray bytes;
        appendDoubleWord(bytes, 0x00CC0020); // SRCCOPY
        for (int v :
             {0, side, side, 0, 0, target.height(), target.width(), target.top(), target.left()})
            appendWord(bytes, quint16(v));
        bytes += bitmapHeader(side, side, 8, 1, 2);
        appendDoubleWord(bytes, 0);
        appendDoubleWord(bytes, 0xFFFFFF);
        bytes.append('\0').append('\1'); // end of bitmap
        recordBytes(0x0F43, bytes);
    }

    // Rectangles as Windows draws them: right and bottom edges excluded.
    void rectangle(QRect r) { record(0x041B, {r.bottom() + 1, r.right() + 1, r.top(), r.left()}); }
    void ellipse(QRect r) { record(0x0418, {r.bottom() + 1, r.right() + 1, r.top(), r.left()}); }
    void polygon(const std::vector<QPoint>& points) {
        std::vector<int> words{int(points.size())};
        for (const QPoint& p : points)
            words.insert(words.end(), {p.x(), p.y()});
        record(0x0324, words);
    }

    void roundRect(QRect r, QSize corner) {
        record(0x061C,
               {corner.height(), corner.width(), r.bottom() + 1, r.right() + 1, r.top(), r.left()});
    }
    // A pie of the ellipse in `r`, counter-clockwise from the ray through `from` to that
    // through `to`.
    void pie(QRect r, QPoint from, QPoint to) {
        record(0x081A, {to.y(), to.x(), from.y(), from.x(), r.bottom() + 1, r.right() + 1, r.top(),
                        r.left()});
    }
    // Bold text of `height` logical units in `face`, its baseline starting at `at`.
    void text(const QByteArray& face, int height, Colour colour, QPoint at, QByteArray line) {
        QByteArray font;
        for (int v : {-height, 0, 0, 0, 700})
            appendWord(font, quint16(v));
        font.append(8, '\0').append(face.left(31)).append(32 - face.left(31).size(), '\0');
        recordBytes(0x02FB, font);
        select(newObject());
        record(0x0209, {int(colour.value() & 0xFFFF), int(colour.value() >> 16)});
        record(0x012E, {24}); // TA_BASELINE
        textOut(at, line);
    }
    // The line in the current font.
    void textOut(QPoint at, QByteArray line) {
        QByteArray words;
        appendWord(words, quint16(line.size()));
        if (line.size() % 2 != 0)
            line.append('\0');
        words.append(line);
        appendWord(words, quint16(at.y()));
        appendWord(words, quint16(at.x()));
        recordBytes(0x0521, words);
    }
    // A 24-bit picture stretched over `target`, its rows stored bottom-up as in any DIB.
    void stretchDib(const QImage& picture, QRect target) {
        QByteArray bytes;
        appendDoubleWord(bytes, 0x00CC0020); // SRCCOPY
        for (int v : {0, picture.height(), picture.width(), 0, 0, target.height(), target.width(),
                      target.top(), target.left()})
            appendWord(bytes, quint16(v));
        appendDoubleWord(bytes, 40);
        appendDoubleWord(bytes, quint32(picture.width()));
        appendDoubleWord(bytes, quint32(picture.height()));
        appendWord(bytes, 1);
        appendWord(bytes, 24);
        bytes.append(24, '\0');
        for (int y = picture.height() - 1; y >= 0; --y) {
            qsizetype row = bytes.size();
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb rgb = picture.pixel(x, y);
                bytes.append(char(qBlue(rgb))).append(char(qGreen(rgb))).append(char(qRed(rgb)));
            }
            while ((bytes.size() - row) % 4 != 0)
                bytes.append('\0');
        }
        recordBytes(0x0F43, bytes);
    }

    void record(quint16 function, std::initializer_list<int> words) {
        record(function, std::vector<int>(words));
    }
    void record(quint16 function, const std::vector<int>& words) {
        const quint32 size = quint32(3 + words.size());
        appendDoubleWord(records_, size);
        appendWord(records_, function);
        for (int w : words)
            appendWord(records_, quint16(w));
        largestRecord_ = std::max(largestRecord_, size);
    }

    void recordBytes(quint16 function, QByteArray payload) {
        if (payload.size() % 2 != 0)
            payload.append('\0');
        const quint32 size = quint32(3 + payload.size() / 2);
        appendDoubleWord(records_, size);
        appendWord(records_, function);
        records_.append(payload);
        largestRecord_ = std::max(largestRecord_, size);
    }

    // The metafile without a placeable header.
    QByteArray standard() const {
        QByteArray bytes;
        const QByteArray end = endOfFile();
        appendWord(bytes, 1);      // in memory
        appendWord(bytes, 9);      // header words
        appendWord(bytes, 0x0300); // Windows 3
        appendDoubleWord(bytes, quint32(9 + (records_.size() + end.size()) / 2));
        appendWord(bytes, quint16(used_.size()));
        appendDoubleWord(bytes, largestRecord_);
        appendWord(bytes, 0);
        return bytes + records_ + end;
    }

    // The metafile behind a placeable header with `bounds` in logical units.
    QByteArray placeable(QRect bounds, int unitsPerInch) const {
        QByteArray header;
        appendDoubleWord(header, 0x9AC6CDD7);
        appendWord(header, 0);
        for (int v : {bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                      bounds.top() + bounds.height()})
            appendWord(header, quint16(v));
        appendWord(header, quint16(unitsPerInch));
        appendDoubleWord(header, 0);
        quint16 checksum = 0;
        for (int i = 0; i < 10; ++i)
            checksum ^= qFromLittleEndian<quint16>(header.constData() + 2 * i);
        appendWord(header, checksum);
        return header + standard();
    }

private:
    int newObject() {
        const auto free = std::find(used_.begin(), used_.end(), false);
        const int slot = int(free - used_.begin());
        if (free == used_.end())
            used_.push_back(true);
        else
            *free = true;
        return slot;
    }
    static QByteArray bitmapHeader(int width, int height, int bits, int compression, int colours) {
        QByteArray bytes;
        appendDoubleWord(bytes, 40);
        appendDoubleWord(bytes, quint32(width));
        appendDoubleWord(bytes, quint32(height));
        appendWord(bytes, 1);
        appendWord(bytes, quint16(bits));
        appendDoubleWord(bytes, quint32(compression));
        for (int i = 0; i < 3; ++i)
            appendDoubleWord(bytes, 0);
        appendDoubleWord(bytes, quint32(colours));
        appendDoubleWord(bytes, 0);
        return bytes;
    }
    static QByteArray endOfFile() {
        QByteArray bytes;
        appendDoubleWord(bytes, 3);
        appendWord(bytes, 0);
        return bytes;
    }
    static void appendWord(QByteArray& bytes, quint16 value) {
        bytes.append(char(value & 0xFF)).append(char(value >> 8));
    }
    static void appendDoubleWord(QByteArray& bytes, quint32 value) {
        appendWord(bytes, quint16(value & 0xFFFF));
        appendWord(bytes, quint16(value >> 16));
    }

    QByteArray records_;
    std::vector<bool> used_; // the object slots in use
    quint32 largestRecord_ = 3;
};

inline constexpr Colour red = Colour::fromRgb(220, 20, 30);
inline constexpr Colour blue = Colour::fromRgb(20, 40, 200);

// A red rectangle and a blue ellipse without outlines on a 64 x 32 window:
//   red   (4, 4)-(27, 19)   blue ellipse in (36, 4)-(59, 27)
inline Metafile rectangleAndEllipse() {
    Metafile m;
    m.windowOrg(0, 0);
    m.windowExt(64, 32);
    m.select(m.pen(5, 0, colours::black));
    m.select(m.brush(red));
    m.rectangle(QRect(QPoint(4, 4), QPoint(27, 19)));
    m.select(m.brush(blue));
    m.ellipse(QRect(QPoint(36, 4), QPoint(59, 27)));
    return m;
}

// Most kinds of record a logo uses, on a 2000 x 1500 window: rounded frame, pie, hatched
// polygon, lines, text and a bitmap.
inline Metafile logo() {
    Metafile m;
    m.mapMode(8); // MM_ANISOTROPIC
    m.windowOrg(0, 0);
    m.windowExt(2000, 1500);
    m.select(m.pen(0, 30, colours::black));
    m.select(m.brush(Colour::fromRgb(250, 220, 0)));
    m.roundRect(QRect(50, 50, 1900, 1400), QSize(300, 300));
    m.select(m.brush(red));
    m.pie(QRect(300, 200, 700, 700), QPoint(1000, 550), QPoint(650, 200));
    m.select(m.brush(blue, 2)); // BS_HATCHED, HS_HORIZONTAL
    m.polygon({{1100, 200}, {1800, 400}, {1500, 900}});
    m.select(m.pen(0, 10, Colour::fromRgb(20, 160, 40)));
    m.record(0x0214, {1000, 100});  // MoveTo
    m.record(0x0213, {1000, 1900}); // LineTo
    m.text("Arial", 200, blue, QPoint(700, 1350), "Logo");
    QImage tiles(2, 2, QImage::Format_RGB32);
    tiles.setPixel(0, 0, qRgb(0, 0, 255));
    tiles.setPixel(1, 0, qRgb(255, 255, 255));
    tiles.setPixel(0, 1, qRgb(255, 0, 0));
    tiles.setPixel(1, 1, qRgb(0, 255, 0));
    m.stretchDib(tiles, QRect(150, 1100, 400, 300));
    return m;
}

} // namespace wmffixture
