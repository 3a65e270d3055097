/*
 * Checks that fit picks a whole-number cell size for an image in an available area, and the view
 * size that follows from it. Each table row is one case, and the test compares both results with
 * that row.
 */
#include "editor/Layout.h"

#include <QTest>

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void fitsImageToArea_data() {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("cellSize");
        QTest::addColumn<QSize>("view");
        // The view is the image times the cell size plus one pixel, so 16 × 20 + 1 = 321. The cell
        // size is the smaller whole-number ratio of the two axes: in the last row 320 / 32 = 10
        // wins over 900 / 16 = 56.
        QTest::newRow("16x16") << QSize(16, 16) << QSize(325, 320) << 20 << QSize(321, 321);
        QTest::newRow("32x32") << QSize(32, 32) << QSize(325, 320) << 10 << QSize(321, 321);
        QTest::newRow("230x40 gives 1") << QSize(230, 40) << QSize(325, 320) << 1 << QSize(231, 41);
        QTest::newRow("48x48 takes smaller ratio")
            << QSize(48, 48) << QSize(325, 320) << 6 << QSize(289, 289);
        QTest::newRow("wide window, tall image")
            << QSize(16, 32) << QSize(900, 320) << 10 << QSize(161, 321);
    }
    void fitsImageToArea() {
        QFETCH(QSize, image);
        QFETCH(QSize, available);
        const Fit fitted = fit(image, available);
        // QTEST fetches the named column of the current row itself, so only the inputs need
        // QFETCH.
        QTEST(fitted.cellSize, "cellSize");
        QTEST(fitted.viewSize, "view");
    }
};

QTEST_GUILESS_MAIN(LayoutTest)
#include "tst_layout.moc"
