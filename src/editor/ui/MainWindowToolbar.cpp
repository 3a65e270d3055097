// The main window's toolbar and the keys of its commands.
#include "editor/Editor.h"
#include "editor/ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {
// Prefers the desktop theme's icon of that name. When the theme has none, it falls back to the
// bundled ":/toolbar/<fallback>.png".
QIcon themedIcon(const char* themeName, const char* fallback) {
    return QIcon::fromTheme(QString::fromLatin1(themeName),
                            QIcon(QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(fallback))));
}
} // namespace

void MainWindow::buildToolbar() {
    Toolbar1->setIconSize({24, 24});
    // Every toolbar button and drop-down entry goes through this. It stores the FileCommand in the
    // action's data and routes the trigger to editor_.fileCommand.
    const auto command = [this](QAction* action, FileCommand which) {
        action->setData(QVariant::fromValue(which));
        connect(action, &QAction::triggered, this, [this, which] { editor_.fileCommand(which); });
        return action;
    };
    const auto button = [this, command](FileCommand which, const QString& toolTip,
                                        const QIcon& icon) {
        QAction* action = Toolbar1->addAction(icon, toolTip);
        action->setToolTip(toolTip);
        return command(action, which);
    };
    // Turns a toolbar button into a split button. A click on its face runs the button's own
    // command, while the arrow opens the menu of entries. The cast only succeeds once the action
    // is already on the toolbar, so this must follow button().
    const auto dropDown =
        [this, command](QAction* action,
                        std::initializer_list<std::pair<QString, FileCommand>> entries) {
            auto* menu = new QMenu(this);
            for (const auto& [text, which] : entries)
                command(menu->addAction(text), which);
            action->setMenu(menu);
            if (auto* widget = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(action)))
                widget->setPopupMode(QToolButton::MenuButtonPopup);
        };

    // Buttons appear on the toolbar in the order they are added here.
    button(FileCommand::Exit, QStringLiteral("Exit"), themedIcon("application-exit", "exit"));
    button(FileCommand::New, QStringLiteral("New Icon"), themedIcon("document-new", "new"));
    QAction* open =
        button(FileCommand::Open, QStringLiteral("Open "), themedIcon("document-open", "open"));
    // Open repeats as the menu's first entry. Paste is reachable both from this menu and from its
    // own button further right, and both call the same command.
    dropDown(open, {{QStringLiteral("Open icon ..."), FileCommand::Open},
                    {QStringLiteral("Import from image..."), FileCommand::Import},
                    {QStringLiteral("Paste from clipboard"), FileCommand::Paste}});
    QAction* save =
        button(FileCommand::Save, QStringLiteral("Save"), themedIcon("document-save", "save"));
    dropDown(save, {{QStringLiteral("Save as..."), FileCommand::SaveAs},
                    {QStringLiteral("Export as..."), FileCommand::Export},
                    {QStringLiteral("Copy to clipboard"), FileCommand::Copy},
                    {QStringLiteral("Drop the other images"), FileCommand::DropKeptImages}});
    button(FileCommand::Cut, QStringLiteral("Cut selection"), themedIcon("edit-cut", "cut"));
    button(FileCommand::Copy, QStringLiteral("Copy selection"), themedIcon("edit-copy", "copy"));
    button(FileCommand::Paste, QStringLiteral("Paste clipboard"),
           themedIcon("edit-paste", "paste"));

    // The shortcuts are separate window actions, not the toolbar actions, so the toolbar buttons
    // show no keys. SaveAs and Exit use fixed Ctrl combinations instead of platform standard keys.
    const auto key = [this](QKeySequence sequence, FileCommand which) {
        auto* action = new QAction(this);
        action->setShortcut(sequence);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, which] { editor_.fileCommand(which); });
        addAction(action);
    };
    key(QKeySequence::New, FileCommand::New);
    key(QKeySequence::Open, FileCommand::Open);
    key(QKeySequence::Save, FileCommand::Save);
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), FileCommand::SaveAs);
    key(QKeySequence::Cut, FileCommand::Cut);
    key(QKeySequence::Copy, FileCommand::Copy);
    key(QKeySequence::Paste, FileCommand::Paste);
    key(QKeySequence(Qt::CTRL | Qt::Key_Q), FileCommand::Exit);
    // quitting_ is set before close(), so it is already true while the window's close handling
    // runs.
    connect(&editor_, &Editor::quitRequested, this, [this] {
        quitting_ = true;
        close();
    });
}
