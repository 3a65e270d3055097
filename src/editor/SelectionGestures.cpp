// The area selection's gestures: rubber band, capture, and dragging a captured or pasted block.
// The pointer handlers already call them in their places; the area tool fills them in.
#include "editor/Editor.h"

void Editor::beginPasteDrag(int, int) {}
void Editor::beginBlockDrag(int, int) {}
void Editor::beginRubberBand(int, int) {}
void Editor::pasteDragStep(int, int) {}
void Editor::blockDragStep(int, int) {}
void Editor::updateRubberBand(int, int) {}
void Editor::dropPastedBlock(int, int) {}
void Editor::dropSelectedBlock(int, int) {}
void Editor::finishRubberBand(int, int) {}
