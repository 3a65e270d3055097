#pragma once

#include "AsciiPicture.h"
#include "ScriptedServices.h"
#include "editor/Editor.h"
#include "model/Raster.h"

#include <QStringList>
#include <QTemporaryDir>

// An editor as the main window runs it, without the window: started with a blank icon, laid out
// at the design size (32 x 32 Large slot, cellSize 10), driven through its handlers.
struct EditorHarness : ScriptedServices {
    static constexpr Colour defaultBackground = Colour::fromRgb(240, 240, 240);

    Colour background;
    QTemporaryDir programFolder; // where "temp.ico" would lie beside the program
    Editor editor;

    // `commandLine` is the text after the program name; one blank opens nothing.
    explicit EditorHarness(const QString& commandLine = QStringLiteral(" "),
                           Colour windowBackground = defaultBackground)
        : background(windowBackground), editor(services(), windowBackground, programFolder.path()) {
        editor.startUp(commandLine);
        editor.windowResized(layout::designClient);
    }

    void press(int x, int y, int button = 1) { editor.picContainer_MouseDown(button, 0, x, y); }
    void move(int x, int y, int buttons = 1) { editor.picContainer_MouseMove(buttons, 0, x, y); }
    void release(int x, int y, int button = 1) { editor.picContainer_MouseUp(button, 0, x, y); }
    // A stroke through view positions, pressed at the first and released at the last.
    void stroke(const std::vector<QPoint>& points, int button = 1) {
        press(points.front().x(), points.front().y(), button);
        for (const QPoint& p : points)
            move(p.x(), p.y(), button);
        release(points.back().x(), points.back().y(), button);
    }

    // A pixel's colour as the picker takes it: the transparent colour for a transparent pixel.
    Colour pixel(int x, int y) const {
        return pixels::picked(raster::pixelAt(editor.workspace.doc.workImage, x, y),
                              editor.workspace.doc.transparentColor);
    }
    QRgb argbAt(int x, int y) const {
        return raster::pixelAt(editor.workspace.doc.workImage, x, y);
    }
    Colour viewAt(int x, int y) const { return raster::at(editor.workspace.view.raster, x, y); }
    Colour slotAt(SlotKind kind, int x, int y) const {
        return pixels::picked(raster::pixelAt(editor.workspace.doc.slot(kind).image, x, y),
                              editor.workspace.doc.transparentColor);
    }

    // The work image's top-left corner as text: '.' for a transparent pixel, '#' for `ink`, '?'
    // else.
    QStringList corner(int width, int height, Colour ink) const {
        return ascii::text(editor.workspace.doc.workImage,
                           ascii::Legend({{'#', ink}}).withTransparent('.'),
                           QRect(0, 0, width, height));
    }
};
