/*
 * Exercises ImportSession without a window. Each case opens a session over a letter-drawn picture
 * and a slot size, plays the press, move and release or Select all that a user would, picks a
 * mode, and then asks for the import. It then checks the resulting images, previews and selection,
 * and the prompts recorded along the way, covering area size, clamping, resize bands and the
 * clipboard block with its mask and sprite.
 */
#include "ScriptedPrompts.h"
#include "TestPictures.h"
#include "import/ImportSession.h"

#include <QTest>

using namespace testpictures;

namespace {

// qFatal stops the whole run when opening fails, since no later step of a case can go on without a
// session. The background colour is passed for both colour fields.
ImportSession open(const QImage& image, QSize target, ScriptedPrompts& prompts,
                   bool clipboardMode = false) {
    auto opened =
        ImportSession::open({image, target, background, background, clipboardMode}, prompts);
    if (auto* error = std::get_if<AppError>(&opened))
        qFatal("the session did not open: %s", qPrintable(error->message()));
    return std::move(std::get<ImportSession>(opened));
}

// A single move, so the pointer is at `to` when the button is released.
void drag(ImportSession& session, QPoint from, QPoint to) {
    session.picturePressed(from);
    session.pictureMoved(to);
    session.pictureReleased();
}

// A drag from `from` to `to`, or "Select all" when both are null.
void choose(ImportSession& session, QPoint from, QPoint to) {
    // A null point is (0, 0), so a drag between (0, 0) and (0, 0) cannot be expressed through this
    // helper; no case needs one.
    if (from.isNull() && to.isNull())
        session.selectWholePicture();
    else
        drag(session, from, to);
}
} // namespace

class ImportSessionTest : public QObject {
    Q_OBJECT
private slots:
    void importsChosenPreview_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<ImportMode>("mode");
        QTest::addColumn<QStringList>("expected");
        const QPoint all;
        // The 8 x 4 sample shrinks to 4 x 2 in the 4 x 4 slot, centred at row (4 - 2) / 2 = 1,
        // with each letter pair becoming one letter.
        QTest::newRow("Select all, Resize: bands above and below")
            << all << all << ImportMode::Resize << QStringList{"....", "RRG.", "BBY.", "...."};
        QTest::newRow("Select all, Stretch")
            << all << all << ImportMode::Stretch << QStringList{"RRG.", "RRG.", "BBY.", "BBY."};
        // Dragging from (0, 0) to (8, 2) picks the top two rows, 8 x 2; resized to 4 x 1, the area
        // sits on row (4 - 1) / 2 = 1. Reversed corners give the same rectangle.
        QTest::newRow("wide drag, Resize") << QPoint(0, 0) << QPoint(8, 2) << ImportMode::Resize
                                           << QStringList{"....", "RRG.", "....", "...."};
        QTest::newRow("drag up and left") << QPoint(8, 2) << QPoint(0, 0) << ImportMode::Resize
                                          << QStringList{"....", "RRG.", "....", "...."};
        // Columns 4-5 form a 2 x 4 area, which keeps its size and is centred at column (4 - 2) / 2
        // = 1.
        QTest::newRow("tall drag, Resize: bands left and right")
            << QPoint(4, 0) << QPoint(6, 4) << ImportMode::Resize
            << QStringList{".GG.", ".GG.", ".YY.", ".YY."};
        QTest::newRow("tall drag, Stretch") << QPoint(4, 0) << QPoint(6, 4) << ImportMode::Stretch
                                            << QStringList{"GGGG", "GGGG", "YYYY", "YYYY"};
    }
    void importsChosenPreview() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(ImportMode, mode);
        ScriptedPrompts prompts;
        ImportSession session = open(picture(sample), {4, 4}, prompts);
        choose(session, from, to);
        session.selectMode(mode);
        QVERIFY(session.importSelection());
        QVERIFY(session.finished());
        QVERIFY(session.result().has_value());
        QTEST(rows(session.result()->work), "expected");
        // Outside clipboard mode picCB stays empty and only work carries the import.
        QVERIFY(session.result()->picCB.isNull());
        QVERIFY(prompts.messages.empty());
    }

    void resizesIntoSlot_data() {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QRect>("content");
        QTest::addColumn<bool>("shown");
        const QPoint all;
        QTest::newRow("100x50 with Select all into 32x32")
            << QSize(100, 50) << all << all << QSize(32, 32) << QRect(0, 8, 32, 16) << true;
        // The 10 x 40 selection is centred on the picture's middle (10, 40), so it holds equal
        // quarters as well.
        QTest::newRow("10x40 selection into 32x32")
            << QSize(20, 80) << QPoint(5, 20) << QPoint(15, 60) << QSize(32, 32)
            << QRect(12, 0, 8, 32) << true;
        // A 100 x 100 target makes previewsVisible false, yet the import still fills it: 300 x 200
        // becomes 100 x 66 at y 17.
        QTest::newRow("100x100 custom slot: previews hidden")
            << QSize(300, 200) << all << all << QSize(100, 100) << QRect(0, 17, 100, 66) << false;
    }
    void resizesIntoSlot() {
        QFETCH(QSize, pictureSize);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QSize, target);
        QFETCH(QRect, content);
        ScriptedPrompts prompts;
        ImportSession session =
            open(quarters(pictureSize, QRect({0, 0}, pictureSize)), target, prompts);
        choose(session, from, to);
        QTEST(session.previewsVisible(), "shown");
        QVERIFY(session.importSelection());
        QCOMPARE(session.result()->work, quarters(target, content));
    }

    void tooSmallAreaChoosesNothing_data() {
        QTest::addColumn<QPoint>("to");
        // Measured from the press at (3, 1), the areas are no movement, 4 x 1 and 1 x 3. All are
        // refused, and the preview stays empty.
        QTest::newRow("press and release without movement") << QPoint(3, 1);
        QTest::newRow("one pixel high") << QPoint(7, 2);
        QTest::newRow("one pixel wide") << QPoint(4, 4);
    }
    void tooSmallAreaChoosesNothing() {
        QFETCH(QPoint, to);
        ScriptedPrompts prompts;
        ImportSession session = open(picture(sample), {4, 4}, prompts);
        drag(session, {3, 1}, to);
        QCOMPARE(rows(session.picRatio()), QStringList(4, "...."));

        // A refused import prompts once with an Ok button, leaves the session open for another try
        // and gives no result.
        QVERIFY(!session.importSelection());
        QCOMPARE(prompts.texts(), QStringList{"Select an Area to Import."});
        QCOMPARE(prompts.messages.front().buttons, MessageButtons::Ok);
        QVERIFY(!session.finished());
        QVERIFY(!session.result());
    }

    void clickKeepsEarlierArea() {
        ScriptedPrompts prompts;
        ImportSession session = open(picture(sample), {4, 4}, prompts);
        session.selectWholePicture();
        // A click without movement is too small to be an area, so the Select all area stays and
        // the preview still shows it.
        drag(session, {2, 2}, {2, 2});
        QCOMPARE(rows(session.picRatio()), (QStringList{"....", "RRG.", "BBY.", "...."}));
    }

    void dragStaysInsidePicture_data() {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("expected");
        // The press is at (35, 25) in a 40 x 30 picture, and the far corner is clamped to 0..40
        // and 0..30. So (500, -20) becomes (40, 0), giving a 5 x 25 area.
        QTest::newRow("beyond the right, above") << QPoint(500, -20) << QRect(35, 0, 5, 25);
        QTest::newRow("beyond the left and top") << QPoint(-10, -10) << QRect(0, 0, 35, 25);
        QTest::newRow("beyond the right and bottom") << QPoint(500, 500) << QRect(35, 25, 5, 5);
    }
    void dragStaysInsidePicture() {
        QFETCH(QPoint, to);
        ScriptedPrompts prompts;
        ImportSession session = open(quarters({40, 30}, {0, 0, 40, 30}), {16, 16}, prompts);
        session.picturePressed({35, 25});
        session.pictureMoved(to);
        QVERIFY(session.selectionVisible());
        QTEST(session.selection(), "expected");
        // Release keeps the clamped rectangle unchanged, and the rectangle is large enough to
        // import.
        session.pictureReleased();
        QTEST(session.selection(), "expected");
        QVERIFY(session.importSelection());
    }

    void pastesBlockWithMaskAndSprite_data() {
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<ImportMode>("mode");
        QTest::addColumn<QStringList>("block");
        QTest::addColumn<QStringList>("mask");
        QTest::addColumn<QStringList>("sprite");
        const QPoint all;
        // The mask is white where the block is transparent and black elsewhere; the sprite is
        // black there and the block's colour elsewhere. The expected block keeps the top band of
        // the 4 x 4 preview but drops its right column and bottom band.
        QTest::newRow("Select all, Resize: cut to the content")
            << sample << all << all << ImportMode::Resize << QStringList{"...", "RRG", "BBY"}
            << QStringList{"WWW", "KKK", "KKK"} << QStringList{"KKK", "RRG", "BBY"};
        // Unlike the same drag outside clipboard mode, the 8 x 2 area here covers all four rows
        // before the right column is dropped.
        QTest::newRow("drag, Resize: the area fills the slot before the cut")
            << sample << QPoint(0, 0) << QPoint(8, 2) << ImportMode::Resize << QStringList(4, "RRG")
            << QStringList(4, "KKK") << QStringList(4, "RRG");
        // Stretch keeps 4 x 4, so the transparent right column shows as W in the mask and K in the
        // sprite.
        QTest::newRow("Stretch keeps the slot size") << sample << all << all << ImportMode::Stretch
                                                     << QStringList{"RRG.", "RRG.", "BBY.", "BBY."}
                                                     << QStringList{"KKKW", "KKKW", "KKKW", "KKKW"}
                                                     << QStringList{"RRGK", "RRGK", "BBYK", "BBYK"};
        // With nothing but background there is nothing to cut to, so the whole 4 x 4 preview is
        // the block.
        QTest::newRow("only background: the whole preview, all transparent")
            << QStringList(4, "........") << all << all << ImportMode::Resize
            << QStringList(4, "....") << QStringList(4, "WWWW") << QStringList(4, "KKKK");
    }
    void pastesBlockWithMaskAndSprite() {
        QFETCH(QStringList, source);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(ImportMode, mode);
        ScriptedPrompts prompts;
        ImportSession session = open(picture(source), {4, 4}, prompts, true);
        choose(session, from, to);
        session.selectMode(mode);
        QVERIFY(session.importSelection());
        const ImportResult& result = *session.result();
        QVERIFY(result.work.isNull());
        QTEST(rows(result.picCB), "block");
        QTEST(rows(result.picCBmask), "mask");
        QTEST(rows(result.picCBsprite), "sprite");
    }

    void closeBoxImportsNothing() {
        ScriptedPrompts prompts;
        ImportSession session = open(picture(sample), {4, 4}, prompts);
        session.selectWholePicture();
        // Closing after a selection finishes the session with no result, unlike importSelection.
        session.close();
        QVERIFY(session.finished());
        QVERIFY(!session.result());
    }

    void pictureThatCannotBeHeldIsAnError_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("number");
        QTest::newRow("no picture") << QImage() << errors::invalidPicture;
        // 12 MB as one bit per pixel, but past what a 32-bit raster can hold.
        QImage huge(100'000'000, 1, QImage::Format_Mono);
        // Converting the 1-bit picture to 32 bits fails. QImage reports this with the warning the
        // test expects, and the session returns it as an out-of-memory error.
        QTest::newRow("too large to convert") << huge << errors::outOfMemory;
    }
    void pictureThatCannotBeHeldIsAnError() {
        QFETCH(QImage, image);
        ScriptedPrompts prompts;
        // Only the huge picture reaches the failed conversion; the null picture is refused without
        // that warning.
        if (!image.isNull())
            QTest::ignoreMessage(QtWarningMsg, "QImage: out of memory, returning null image");
        auto opened =
            ImportSession::open({image, {32, 32}, background, background, false}, prompts);
        const AppError* error = std::get_if<AppError>(&opened);
        QVERIFY(error);
        QTEST(error->number, "number");
        // open returns the error without showing any message; reporting it is up to the caller.
        QVERIFY(prompts.messages.empty());
    }
};

QTEST_GUILESS_MAIN(ImportSessionTest)
#include "tst_importsession.moc"
