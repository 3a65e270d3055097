#pragma once

#include "edit/ColourState.h"
#include "edit/Palettes.h"
#include "editor/Changes.h"

#include <QImage>

class Dialogs;
class Workspace;

// The left and right colours and how they are chosen: the two palettes, the colour dialog, the
// transparent swatch, and the read-out of the colour under the pointer.
class ColourCommands {
public:
    ColourCommands(const Workspace& workspace, Dialogs& dialogs, ChangeLog& log);

    ColourState colours;
    QImage pic16Color = palettes::standard16();
    QImage picBasic = palettes::spectrum();

    void pic16Color_MouseDown(int button, int shift, int x, int y);
    void picBasic_MouseDown(int button, int shift, int x, int y);
    void pic16Color_MouseMove(int button, int shift, int x, int y);
    void picBasic_MouseMove(int button, int shift, int x, int y);
    void PicMseColor_MouseMove();
    void PicMseColorR_MouseMove();
    void picTransparent_MouseDown(int button, int shift, int x, int y);
    void picTransparent_MouseMove();
    // The colour dialogs: each returns true when the user chose a colour.
    bool palette_DblClick();
    bool PicMseColor_DblClick();
    bool PicMseColorR_DblClick();
    bool chooseColorByDialog(int button);

private:
    void palettePress(const QImage& palette, int button, int x, int y);
    void paletteMove(const QImage& palette, int x, int y);

    const Workspace& workspace_;
    Dialogs& dialogs_;
    ChangeLog& log_;
};
