#include "desktop/QtClipboard.h"
#include "model/Raster.h"
#include "tools/Block.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

// The system clipboard as the offscreen platform provides it, within this process.
class ClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void textIsNoPicture() {
        QGuiApplication::clipboard()->setText(QStringLiteral("not a picture"));
        QtClipboard clipboard;
        QVERIFY(!clipboard.hasImage());
    }

    void copiedBlockComesBackWithItsAlpha() {
        QImage pixels = raster::cleared({3, 2});
        raster::set(pixels, 0, 0, Colour::fromRgb(255, 0, 0));
        raster::set(pixels, 2, 1, Colour::fromRgb(0, 0, 255));
        reinterpret_cast<QRgb*>(pixels.scanLine(1))[0] = qRgba(0, 102, 255, 153);

        QtClipboard clipboard;
        clipboard.setImage(block::toClipboard(pixels));
        QVERIFY(clipboard.hasImage());
        const QImage read = clipboard.image();
        QCOMPARE(qAlpha(read.pixel(1, 0)), 0);
        QCOMPARE(qAlpha(read.pixel(0, 0)), 255);
        QCOMPARE(block::fromClipboard(read), pixels);
    }
};

QTEST_MAIN(ClipboardTest)
#include "tst_clipboard.moc"
