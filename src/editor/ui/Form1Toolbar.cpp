// The main window's toolbar and the keys of its commands.
#include "editor/Editor.h"
#include "editor/ui/Form1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {
// Uses the desktop theme's icon when it has one, otherwise the bundled picture: ("document-new",
// "new") falls back to ":/toolbar/new.png".
QIcon themedIcon(const char* themeName, const char* fallback) {
    return QIcon::fromTheme(QString::fromLatin1(themeName),
                            QIcon(QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(fallback))));
}
} // namespace

// Adds the file and edit commands to Toolbar1 from left to right, with drop-downs on Open and
// Save, then window-wide keys for the same commands and the handling of the Editor's quit request.
void Form1::buildToolbar() {
    Toolbar1->setIconSize({24, 24});
    // Each button sends its key to toolbarButtonClick; every key passed here is a string literal,
    // so capturing the bare pointer stays valid for as long as the action lives.
    const auto button = [this](const char* key, const QString& toolTip, const QIcon& icon) {
        QAction* action = Toolbar1->addAction(icon, toolTip);
        action->setToolTip(toolTip);
        action->setData(QString::fromLatin1(key));
        connect(action, &QAction::triggered, this,
                [this, key] { editor_.toolbarButtonClick(QString::fromLatin1(key)); });
        return action;
    };
    // Gives an existing button a menu whose entries send their own keys to toolbarMenuClick; each
    // entry is recorded in menuEntries_ under its key.
    const auto dropDown = [this](QAction* action,
                                 std::initializer_list<std::pair<QString, const char*>> entries) {
        auto* menu = new QMenu(this);
        for (const auto& [text, key] : entries) {
            QAction* entry = menu->addAction(text);
            entry->setData(QString::fromLatin1(key));
            connect(entry, &QAction::triggered, this,
                    [this, key] { editor_.toolbarMenuClick(QString::fromLatin1(key)); });
            menuEntries_.insert(QString::fromLatin1(key), entry);
        }
        action->setMenu(menu);
        // MenuButtonPopup lets a click run the button's own command while only the arrow opens the
        // menu; without a tool button for the action, the mode is left alone.
        if (auto* widget = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(action)))
            widget->setPopupMode(QToolButton::MenuButtonPopup);
    };

    button("EXIT", QStringLiteral("Exit"), themedIcon("application-exit", "exit"));
    button("NEW", QStringLiteral("New Icon"), themedIcon("document-new", "new"));
    QAction* open = button("OPEN", QStringLiteral("Open "), themedIcon("document-open", "open"));
    dropDown(open, {{QStringLiteral("Open icon ..."), "mnu_open"},
                    {QStringLiteral("Import from image..."), "mnu_import"},
                    {QStringLiteral("Paste from clipboard"), "mnu_clip"}});
    QAction* save = button("SAVE", QStringLiteral("Save"), themedIcon("document-save", "save"));
    dropDown(save, {{QStringLiteral("Save as..."), "mnu_save"},
                    {QStringLiteral("Export as..."), "mnu_export"},
                    {QStringLiteral("Copy to clipboard"), "mnu_copy"},
                    {QStringLiteral("Drop the other images"), "mnu_dropkept"}});
    button("CUT", QStringLiteral("Cut selection"), themedIcon("edit-cut", "cut"));
    button("COPY", QStringLiteral("Copy selection"), themedIcon("edit-copy", "copy"));
    button("PASTE", QStringLiteral("Paste clipboard"), themedIcon("edit-paste", "paste"));

    // The shortcuts are window-wide, so they work whichever child has focus; command is any
    // callable that takes no arguments.
    const auto key = [this](QKeySequence sequence, auto command) {
        auto* action = new QAction(this);
        action->setShortcut(sequence);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, command);
        addAction(action);
    };
    // The standard keys send the same string commands as the toolbar buttons, so a key and a click
    // reach the Editor the same way.
    key(QKeySequence::New, [this] { editor_.toolbarButtonClick(QStringLiteral("NEW")); });
    key(QKeySequence::Open, [this] { editor_.toolbarButtonClick(QStringLiteral("OPEN")); });
    key(QKeySequence::Save, [this] { editor_.toolbarButtonClick(QStringLiteral("SAVE")); });
    // Ctrl+Shift+S runs the "Save as..." drop-down entry, not the Save button.
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        [this] { editor_.toolbarMenuClick(QStringLiteral("mnu_save")); });
    key(QKeySequence::Cut, [this] { editor_.toolbarButtonClick(QStringLiteral("CUT")); });
    key(QKeySequence::Copy, [this] { editor_.toolbarButtonClick(QStringLiteral("COPY")); });
    key(QKeySequence::Paste, [this] { editor_.toolbarButtonClick(QStringLiteral("PASTE")); });
    // Ctrl+Q runs the same command as the Exit button.
    key(QKeySequence(Qt::CTRL | Qt::Key_Q),
        [this] { editor_.toolbarButtonClick(QStringLiteral("EXIT")); });
    // The flag is set before close(), so it is already true when the close event is handled.
    connect(&editor_, &Editor::quitRequested, this, [this] {
        quitting_ = true;
        close();
    });
}
