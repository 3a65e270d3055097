#include "desktop/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool QtClipboard::hasImage() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

QImage QtClipboard::image() const {
    return QGuiApplication::clipboard()->image();
}

QByteArray QtClipboard::encodedImage() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr)
        return {};
    for (const char* type : {"image/png", "image/bmp", "image/x-bmp", "image/gif", "image/jpeg"})
        if (data->hasFormat(QLatin1String(type)))
            return data->data(QLatin1String(type));
    return {};
}

void QtClipboard::setImage(const QImage& picture) {
    QGuiApplication::clipboard()->setImage(picture);
}
