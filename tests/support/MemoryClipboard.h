#pragma once

#include "platform/Clipboard.h"

// A clipboard held in memory. `picture` is what the clipboard holds; a null image means none,
// as when another program put only text there.
class MemoryClipboard : public Clipboard {
public:
    QImage picture;
    QByteArray encoded; // a picture another program put there, still encoded
    int puts = 0;

    bool hasImage() const override { return !picture.isNull() || !encoded.isEmpty(); }
    QImage image() const override { return picture; }
    QByteArray encodedImage() const override { return encoded; }
    void setImage(const QImage& image) override {
        picture = image;
        ++puts;
    }
};
