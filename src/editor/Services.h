#pragma once

class Dialogs;
class ImportPicker;
class Messages;
class SettingsStore;

// What the editor needs from the desktop, handed in by the application (or a test).
struct Services {
    Messages& messages;
    Dialogs& dialogs;
    ImportPicker& importer;
    SettingsStore& settings;
};
