/*
 * Answers the Clipboard interface through the application's QClipboard; hasImage answers false
 * when there is no MIME data.
 */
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

void QtClipboard::setImage(const QImage& picture) {
    QGuiApplication::clipboard()->setImage(picture);
}
