// The area selection's gestures: rubber band, capture, and dragging a captured or pasted block.
// The pointer handlers already call them in their places; the area tool fills them in.
#include "editor/PointerTools.h"

#include "edit/ColourState.h"
#include "editor/Workspace.h"

void PointerTools::beginPasteDrag(int, int) {}
void PointerTools::beginBlockDrag(int, int) {}
void PointerTools::beginRubberBand(int, int) {}
void PointerTools::pasteDragStep(int, int) {}
void PointerTools::blockDragStep(int, int) {}
void PointerTools::updateRubberBand(int, int) {}
void PointerTools::dropPastedBlock(int, int) {}
void PointerTools::dropSelectedBlock(int, int) {}
void PointerTools::finishRubberBand(int, int) {}
