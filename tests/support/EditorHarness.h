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

    // `arguments` are the command line's after the program name; one blank opens nothing.
    explicit EditorHarness(const QStringList& arguments = {QStringLiteral(" ")},
                           Colour windowBackground = defaultBackground)
        : background(windowBackground), editor(services(), windowBackground, programFolder.path()) {
        editor.startUp(arguments);
        editor.windowResized(layout::designClient);
    }

    void press(int x, int y, MouseButton button = MouseButton::Left) {
        editor.viewPressed(button, {}, {x, y});
    }
    void move(int x, int y, MouseButton held = MouseButton::Left) {
        editor.viewMoved(held, {}, {x, y});
    }
    void release(int x, int y, MouseButton button = MouseButton::Left) {
        editor.viewReleased(button, {}, {x, y});
    }
    void hover(int x, int y) { move(x, y, MouseButton::None); }
    // A stroke through view positions, pressed at the first and released at the last.
    void stroke(const std::vector<QPoint>& points, MouseButton button = MouseButton::Left) {
        press(points.front().x(), points.front().y(), button);
        for (const QPoint& p : points)
            move(p.x(), p.y(), button);
        release(points.back().x(), points.back().y(), button);
    }

    // A colour chosen as the user chooses it: the colour dialog of the left or right swatch, or
    // the transparent swatch for the transparent colour.
    void chooseColour(MouseButton button, Colour colour) {
        if (colour == editor.document().transparentColor) {
            editor.transparentSwatchPressed(button);
            return;
        }
        prompts.colours.push_back(colour);
        if (button == MouseButton::Left)
            editor.leftColourDoubleClicked();
        else
            editor.rightColourDoubleClicked();
    }
    // One image cell painted with the pencil in `colour`, at any cell size.
    void paintCell(QPoint cell, Colour colour) {
        chooseColour(MouseButton::Left, colour);
        editor.chooseTool(Tool::Pencil);
        const QPoint at = editor.workspace().mapping().outline(QRect(cell, QSize(1, 1))).center();
        stroke({at});
    }
    // A picture put into the image being edited, as "Import from image..." does.
    void importPicture(const QImage& picture) {
        const QString path = programFolder.filePath(QStringLiteral("import.png"));
        picture.save(path);
        prompts.openChoices.push_back(FileChoice{path, 0});
        editor.fileCommand(FileCommand::Import);
    }

    // The icon saved to a file of its own, as "Save as..." does: it is no longer modified.
    void saveAsTemporaryFile() {
        prompts.saveChoices.push_back(
            FileChoice{programFolder.filePath(QStringLiteral("saved.ico")), 0});
        editor.fileCommand(FileCommand::SaveAs);
    }

    const QImage& work() const { return editor.document().workImage; }
    Colour pixel(int x, int y) const { return raster::at(work(), x, y); }
    Colour viewAt(int x, int y) const { return raster::at(editor.workspace().view.raster, x, y); }
    Colour slotAt(SlotKind kind, int x, int y) const {
        return raster::at(editor.document().slot(kind).image, x, y);
    }

    // The work image's top-left corner as text: '.' for the background, '#' for `ink`, '?' else.
    QStringList corner(int width, int height, Colour ink) const {
        return ascii::text(work(), {{{'.', background}, {'#', ink}}}, QRect(0, 0, width, height));
    }
};
