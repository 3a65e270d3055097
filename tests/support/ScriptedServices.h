#pragma once

#include "MemoryClipboard.h"
#include "ScriptedDesktop.h"
#include "ScriptedPrompts.h"
#include "editor/Services.h"

// Everything the editor asks of the desktop, as scripted doubles.
struct ScriptedServices {
    ScriptedPrompts prompts;
    MemorySettings settings;
    MemoryClipboard clipboard;
    ScriptedDesktop desktop;

    Services services() { return {prompts, prompts, prompts, settings, clipboard, desktop}; }
};
