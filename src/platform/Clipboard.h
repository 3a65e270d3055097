#pragma once

#include <QByteArray>
#include <QImage>

// The system clipboard, as far as the editor uses it: one picture in, one picture out.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Whether the clipboard holds a picture now.
    virtual bool hasImage() const = 0;
    // The picture on the clipboard, with its alpha; a null image when there is none.
    virtual QImage image() const = 0;
    // The picture as another program put it there, still encoded (PNG, BMP, GIF, JPEG), so that
    // its size can be checked before it is decoded; empty when the clipboard holds none or holds
    // it decoded already.
    virtual QByteArray encodedImage() const { return {}; }
    // Replaces the clipboard's content with `picture`, alpha included.
    virtual void setImage(const QImage& picture) = 0;
};
