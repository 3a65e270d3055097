#pragma once

// Builds Windows metafiles for tests, record by record, so a test states the shapes it expects
// and can damage any header field. Only the records the tests draw with.

#include "model/Colour.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QtEndian>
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
        return objects_++;
    }
    // BS_SOLID is 0, BS_NULL 1.
    int brush(Colour colour, int style = 0) {
        record(0x02FC, {style, int(colour.value() & 0xFFFF), int(colour.value() >> 16), 0});
        return objects_++;
    }
    void select(int object) { record(0x012D, {object}); }

    // Rectangles as Windows draws them: right and bottom edges excluded.
    void rectangle(QRect r) { record(0x041B, {r.bottom() + 1, r.right() + 1, r.top(), r.left()}); }
    void ellipse(QRect r) { record(0x0418, {r.bottom() + 1, r.right() + 1, r.top(), r.left()}); }
    void polygon(const std::vector<QPoint>& points) {
        std::vector<int> words{int(points.size())};
        for (const QPoint& p : points)
            words.insert(words.end(), {p.x(), p.y()});
        record(0x0324, words);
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

    // The metafile without a placeable header.
    QByteArray standard() const {
        QByteArray bytes;
        const QByteArray end = endOfFile();
        appendWord(bytes, 1);      // in memory
        appendWord(bytes, 9);      // header words
        appendWord(bytes, 0x0300); // Windows 3
        appendDoubleWord(bytes, quint32(9 + (records_.size() + end.size()) / 2));
        appendWord(bytes, quint16(objects_));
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
    int objects_ = 0;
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

} // namespace wmffixture
