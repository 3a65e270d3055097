// The text tool's press: the text dialog places text at the pressed cell. The pointer handler
// already calls it in its place; the text tool fills it in.
#include "editor/PointerTools.h"

#include "edit/ColourState.h"
#include "editor/Workspace.h"

void PointerTools::textPress(int, int, int) {}
