/*
 * Checks QtClipboard against the clipboard the offscreen platform gives this process. Plain text
 * must not count as a picture. A block sent through block::toClipboard must come back through
 * block::fromClipboard with the same pixels, and in between its key-coloured pixels must be
 * transparent.
 */
#include "desktop/QtClipboard.h"
#include "model/Raster.h"
#include "tools/Block.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {
const Colour key = Colour::fromRgb(240, 240, 240);
} // namespace

// The system clipboard as the offscreen platform provides it, within this process.
class ClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void textIsNoPicture() {
        QGuiApplication::clipboard()->setText(QStringLiteral("not a picture"));
        QtClipboard clipboard;
        QVERIFY(!clipboard.hasImage());
    }

    void copiedBlockComesBackWithItsTransparentPixels() {
        QImage pixels = raster::filled({3, 2}, key);
        raster::set(pixels, 0, 0, Colour::fromRgb(255, 0, 0));
        raster::set(pixels, 2, 1, Colour::fromRgb(0, 0, 255));

        QtClipboard clipboard;
        clipboard.setImage(block::toClipboard(pixels, key));
        QVERIFY(clipboard.hasImage());
        const QImage read = clipboard.image();
        // The 3 x 2 raster starts as key; (1, 0) is never set, so it reads back with alpha 0,
        // while red (0, 0) stays opaque at 255.
        QCOMPARE(qAlpha(read.pixel(1, 0)), 0);
        QCOMPARE(qAlpha(read.pixel(0, 0)), 255);
        QCOMPARE(block::fromClipboard(read, key), pixels);
    }
};

QTEST_MAIN(ClipboardTest)
#include "tst_clipboard.moc"
