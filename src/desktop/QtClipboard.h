#pragma once

#include "platform/Clipboard.h"

// The desktop's clipboard through QClipboard.
class QtClipboard : public Clipboard {
public:
    bool hasImage() const override;
    QImage image() const override;
    void setImage(const QImage& picture) override;
};
