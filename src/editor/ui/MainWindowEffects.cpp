// The Effects button in the tools frame and the pop-up menu it opens.
#include "edit/EffectsMenu.h"
#include "editor/Editor.h"
#include "editor/Layout.h"
#include "editor/ui/MainWindow.h"
#include "tools/ToolState.h"

#include <QAction>
#include <QCursor>
#include <QGroupBox>
#include <QMenu>
#include <QToolButton>

namespace {
using layout::pixelsOfTwips;

using Click = void (Editor::*)();
// Returns the Editor member that an effects command's menu item calls. Any value outside the
// switch is marked unreachable, and the nullptr return only gives every path a value.
Click clickFor(effects::Command command) {
    switch (command) {
    case effects::Command::FlipHorizontal:
        return &Editor::flipHorizontal;
    case effects::Command::FlipVertical:
        return &Editor::flipVertical;
    case effects::Command::RotateRight:
        return &Editor::rotateRight;
    case effects::Command::RotateLeft:
        return &Editor::rotateLeft;
    case effects::Command::Build32:
        return &Editor::buildLargeFromSmall;
    case effects::Command::Build16:
        return &Editor::buildSmallFromLarge;
    case effects::Command::ScaleToSize:
        return &Editor::scaleToSize;
    }
    Q_UNREACHABLE();
    return nullptr;
}
} // namespace

// Builds a free-standing Effects button and a menu whose items come from effects::menuEntries().
// Only the Build32, Build16 and ScaleToSize actions are kept, so their enabled state can be set
// each time the menu opens.
void MainWindow::buildEffectsMenu() {
    // The free cell right of the colour picker, in the column of the eraser.
    const QPoint cell(pixelsOfTwips(toolButtonInfo(Tool::Eraser).topLeftTwips.x()),
                      pixelsOfTwips(toolButtonInfo(Tool::ColourPicker).topLeftTwips.y()));
    // The button goes in the cell whose x is the Eraser column and whose y is the ColourPicker
    // row. It has the same square size as the tool buttons.
    auto* cmd_effects = new QToolButton(fra_tools);
    cmd_effects->setObjectName(QStringLiteral("cmd_effects"));
    cmd_effects->setToolTip(QStringLiteral("Special effects"));
    cmd_effects->setIcon(QIcon(QStringLiteral(":/tools/effects.png")));
    cmd_effects->setIconSize({16, 16});
    cmd_effects->setGeometry(
        QRect(cell, QSize(pixelsOfTwips(toolButtonSideTwips), pixelsOfTwips(toolButtonSideTwips))));
    cmd_effects->setFocusPolicy(Qt::NoFocus);

    auto* nmuEffects = new QMenu(effects::menuCaption, this);
    nmuEffects->setObjectName(effects::menuName);
    QAction* mnubuild32 = nullptr;
    QAction* mnubuild16 = nullptr;
    QAction* mnuScale = nullptr;
    // An entry without a command becomes a named separator. Every other entry becomes an action
    // that calls the Editor member chosen by clickFor.
    for (const effects::MenuEntry& entry : effects::menuEntries()) {
        if (!entry.command) {
            nmuEffects->addSeparator()->setObjectName(entry.name);
            continue;
        }
        QAction* action = nmuEffects->addAction(entry.caption);
        action->setObjectName(entry.name);
        connect(action, &QAction::triggered, &editor_, clickFor(*entry.command));
        if (*entry.command == effects::Command::Build32)
            mnubuild32 = action;
        if (*entry.command == effects::Command::Build16)
            mnubuild16 = action;
        if (*entry.command == effects::Command::ScaleToSize)
            mnuScale = action;
    }
    // The editor is asked for the enabling each time the menu is about to show, so the three items
    // match the document at that moment.
    connect(nmuEffects, &QMenu::aboutToShow, this, [this, mnubuild32, mnubuild16, mnuScale] {
        const effects::Enabling enabled = editor_.effectsMenuOpened();
        mnubuild32->setEnabled(enabled.build32);
        mnubuild16->setEnabled(enabled.build16);
        mnuScale->setEnabled(enabled.scale);
    });
    // The menu is not attached with setMenu, so the button has no arrow. A click pops the menu at
    // the pointer's current position, not under the button.
    connect(cmd_effects, &QToolButton::clicked, nmuEffects,
            [nmuEffects] { nmuEffects->popup(QCursor::pos()); });
}
