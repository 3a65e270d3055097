#pragma once

#include "platform/Messages.h"

class QWidget;

// The desktop's message boxes, parented to the main window.
class QtMessages final : public Messages {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    Answer message(const Message& message) override;

private:
    QWidget* parent_ = nullptr;
};
