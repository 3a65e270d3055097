// The window's side of the desktop: the "HELP" button with its drop-down, and the title that
// names the document and shows whether it is modified.
#include "editor/Editor.h"
#include "editor/WindowTitle.h"
#include "editor/ui/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

// Adds a Help button with a Help and About drop-down to Toolbar1; the button, its Help entry and
// the platform's Help key all send FileCommand::Help to the Editor.
void MainWindow::buildHelpButton() {
    const QIcon icon = QIcon::fromTheme(QStringLiteral("help-contents"),
                                        QIcon(QStringLiteral(":/toolbar/help.png")));
    QAction* help = Toolbar1->addAction(icon, QStringLiteral("Help"));
    help->setToolTip(QStringLiteral("Help"));
    // The action's data holds the FileCommand itself rather than a string key.
    help->setData(QVariant::fromValue(FileCommand::Help));
    connect(help, &QAction::triggered, this, [this] { editor_.fileCommand(FileCommand::Help); });
    auto* menu = new QMenu(this);
    for (const auto& entryOf :
         {std::pair{"Help", FileCommand::Help}, std::pair{"About", FileCommand::About}}) {
        // Copied out so the lambda captures the command by value, not through a reference into the
        // temporary list.
        const FileCommand command = entryOf.second;
        QAction* entry = menu->addAction(QString::fromLatin1(entryOf.first));
        entry->setData(QVariant::fromValue(command));
        connect(entry, &QAction::triggered, this,
                [this, command] { editor_.fileCommand(command); });
    }
    help->setMenu(menu);
    // MenuButtonPopup lets a click run Help while only the arrow opens the menu; without a tool
    // button for the action, the mode is left alone.
    if (auto* button = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(help)))
        button->setPopupMode(QToolButton::MenuButtonPopup);

    auto* key = new QAction(this);
    key->setShortcut(QKeySequence::HelpContents);
    // A window-wide shortcut fires whichever child widget has focus.
    key->setShortcutContext(Qt::WindowShortcut);
    connect(key, &QAction::triggered, this, [this] { editor_.fileCommand(FileCommand::Help); });
    addAction(key);
}

void MainWindow::showTitle() {
    setWindowTitle(windowTitleFor(editor_.workspace().pathLabel));
    setWindowFilePath(editor_.document().filePath);
    // Qt shows the modified mark only where the title holds the [*] placeholder.
    setWindowModified(editor_.document().modified);
}
