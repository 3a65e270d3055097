// The window's side of the desktop: the "HELP" button with its drop-down, and the title that
// names the document and shows whether it is modified.
#include "editor/Editor.h"
#include "editor/WindowTitle.h"
#include "editor/ui/Form1.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

// Adds a Help button with a Help and About drop-down to Toolbar1, after whatever actions it
// already holds; both the button and the platform's Help key run the "HELP" toolbar command.
void Form1::buildHelpButton() {
    // Falls back to the bundled picture when the desktop theme has no help icon.
    const QIcon icon = QIcon::fromTheme(QStringLiteral("help-contents"),
                                        QIcon(QStringLiteral(":/toolbar/help.png")));
    QAction* help = Toolbar1->addAction(icon, QStringLiteral("Help"));
    help->setToolTip(QStringLiteral("Help"));
    help->setData(QStringLiteral("HELP"));
    connect(help, &QAction::triggered, this,
            [this] { editor_.toolbarButtonClick(QStringLiteral("HELP")); });
    auto* menu = new QMenu(this);
    for (const auto& [text, key] :
         {std::pair{"Help", "mnu_help"}, std::pair{"About", "mnu_about"}}) {
        QAction* entry = menu->addAction(QString::fromLatin1(text));
        entry->setData(QString::fromLatin1(key));
        connect(entry, &QAction::triggered, this,
                [this, key] { editor_.toolbarMenuClick(QString::fromLatin1(key)); });
        // Each entry is recorded under its key, the same way the toolbar's other drop-down entries
        // are.
        menuEntries_.insert(QString::fromLatin1(key), entry);
    }
    help->setMenu(menu);
    // With MenuButtonPopup a click on the button runs Help and only its arrow opens the menu; if
    // the action has no tool button, the cast yields null and the mode is left alone.
    if (auto* button = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(help)))
        button->setPopupMode(QToolButton::MenuButtonPopup);

    auto* key = new QAction(this);
    key->setShortcut(QKeySequence::HelpContents);
    // A window-wide shortcut fires whichever child widget has focus.
    key->setShortcutContext(Qt::WindowShortcut);
    connect(key, &QAction::triggered, this,
            [this] { editor_.toolbarButtonClick(QStringLiteral("HELP")); });
    addAction(key);
}

void Form1::showTitle() {
    setWindowTitle(windowTitleFor(editor_.workspace.doc.pathLabel));
    setWindowFilePath(editor_.workspace.doc.filePath);
    // Qt shows the modified mark only where the title holds the [*] placeholder.
    setWindowModified(editor_.workspace.doc.modified);
}
