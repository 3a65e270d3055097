/*
 * Shows the pointer's cell and the colour read-out in two labels laid out in a row. Both are
 * refreshed from the editor whenever a change carries the Status flag.
 */
#include "editor/ui/PointerStatus.h"

#include "editor/Editor.h"

#include <QHBoxLayout>
#include <QLabel>

PointerStatus::PointerStatus(Editor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    pointerPosition = new QLabel(this);
    pointerPosition->setObjectName(QStringLiteral("pointerPosition"));
    pointerPosition->setMinimumWidth(110);
    lblRGB = new QLabel(this);
    lblRGB->setObjectName(QStringLiteral("lblRGB"));
    lblRGB->setMinimumWidth(140);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(pointerPosition);
    row->addWidget(lblRGB);
    row->addStretch();
    // The constructor does not sync, so the labels stay empty until the first Status change
    // arrives. Changes without that flag are ignored.
    connect(&editor_, &Editor::changed, this, [this](const Changes& changes) {
        if (changes.has(Change::Status))
            syncFromEditor();
    });
}

void PointerStatus::syncFromEditor() {
    pointerPosition->setText(editor_.tools().pointerPosition());
    lblRGB->setText(editor_.colours().lblRGB);
}
