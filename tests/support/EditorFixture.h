/*
 * Member order matters: prompts, settings and the temporary program folder are built before the
 * editor that is constructed from them. The constructor then starts the editor with the command
 * line and lays it out at layout::designClient. The three accessors read one colour from the view
 * raster, the work image or a slot's image.
 */
#pragma once

#include "ScriptedPrompts.h"
#include "core/Editor.h"
#include "core/Raster.h"

#include <QTemporaryDir>

// An editor as the window has it after start-up at the design size, with scripted prompts.
struct EditorFixture {
    static constexpr Colour background = Colour::fromRgb(239, 239, 239);

    ScriptedPrompts prompts;
    MemorySettings settings;
    QTemporaryDir programFolder;
    Editor editor{prompts, settings, background, programFolder.path()};

    explicit EditorFixture(const QString& commandLine = QString()) {
        editor.startUp(commandLine);
        editor.windowResized(layout::designClient);
    }

    Colour viewAt(int x, int y) const { return raster::at(editor.view.raster, x, y); }
    Colour workAt(int x, int y) const { return raster::at(editor.doc.workImage, x, y); }
    Colour slotAt(SlotKind kind, int x, int y) const {
        return raster::at(editor.doc.slot(kind).image, x, y);
    }
};
