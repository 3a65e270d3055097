#pragma once

#include "edit/EffectsMenu.h"

#include <QImage>

class Messages;
class Workspace;

// The Effects menu's commands on the work image: the flips and quarter turns, and the builds of
// one standard slot from the other.
class EffectsCommands {
public:
    EffectsCommands(Workspace& workspace, Messages& messages);

    // The menu opens: which build entries it enables for the slot being edited.
    effects::Enabling effectsMenuOpened() const;
    void flipHorizontal();
    void flipVertical();
    void rotateRight();
    void rotateLeft();
    void buildLargeFromSmall();
    void buildSmallFromLarge();
    // The custom-size image resampled with its alpha to `size`, one history state.
    void scaleTo(QSize size);

private:
    void transform(effects::Command command);
    void build(effects::Command command);
    // How every command ends: `result` becomes the work image and a history state, the view and
    // the slot show it, and the document is modified.
    void finish(QImage result);

    Workspace& workspace_;
    Messages& messages_;
};
