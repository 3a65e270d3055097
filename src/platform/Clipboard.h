#pragma once

#include <QImage>

// The system clipboard, as far as the editor uses it: one picture in, one picture out.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Whether the clipboard holds a picture now.
    virtual bool hasImage() const = 0;
    // The picture on the clipboard, with its alpha; a null image when there is none.
    virtual QImage image() const = 0;
    // Replaces the clipboard's content with `picture`, alpha included.
    virtual void setImage(const QImage& picture) = 0;
};
