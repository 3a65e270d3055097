// The line, box and ellipse gestures: begin on the press, preview on each move, draw on the
// release. The pointer handlers already call them in their places; the shape tools fill them in.
#include "editor/PointerTools.h"

#include "edit/ColourState.h"
#include "editor/Workspace.h"

void PointerTools::beginLine(int, int, int) {}
void PointerTools::beginBox(int, int, int) {}
void PointerTools::beginEllipse(int, int, int) {}
void PointerTools::linePreview(int, int, int) {}
void PointerTools::boxPreview(int, int, int) {}
void PointerTools::ellipsePreview(int, int, int) {}
void PointerTools::finishLine(int, int, int) {}
void PointerTools::finishBox(int, int, int) {}
void PointerTools::finishEllipse(int, int, int) {}

void PointerTools::abandonEllipse() {
    gesture.ellipseDragActive = false;
}
