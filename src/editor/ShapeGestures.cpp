// The line, box and ellipse gestures: begin on the press, preview on each move, draw on the
// release. The pointer handlers already call them in their places; the shape tools fill them in.
#include "editor/Editor.h"

void Editor::beginLine(int, int, int) {}
void Editor::beginBox(int, int, int) {}
void Editor::beginEllipse(int, int, int) {}
void Editor::linePreview(int, int, int) {}
void Editor::boxPreview(int, int, int) {}
void Editor::ellipsePreview(int, int, int) {}
void Editor::finishLine(int, int, int) {}
void Editor::finishBox(int, int, int) {}
void Editor::finishEllipse(int, int, int) {}

void Editor::abandonEllipse() {
    gesture.ellipseDragActive = false;
}
