#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

// DejaVu Sans Mono (package fonts-dejavu-core), loaded from its file so that a test draws with
// this face whatever the desktop would substitute.
inline QFont dejaVuMono(double points) {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.front();
    }();
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

// U+2588: in DejaVu Sans Mono the full block fills its cell, the whole line box of the font. At
// 8 points (11 pixels at 96 dpi) that box is 7 pixels wide and 13 high, 10 of them above the
// baseline.
inline const QString fullBlock = QStringLiteral("\u2588");
