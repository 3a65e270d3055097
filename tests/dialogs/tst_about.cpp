/*
 * Checks the about box: aboutTexts builds its strings from the image library version and the
 * toolkit version, and AboutDialog shows each string in its own label. The first slot pins the
 * exact texts. The second slot runs once per data row, closing the box by clicking OK or by
 * pressing Return on the focused widget, and expects the box to be accepted both ways.
 */
#include "Version.h"
#include "dialogs/AboutTexts.h"
#include "dialogs/ui/AboutDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void texts() {
        const AboutTexts texts = aboutTexts(QStringLiteral("3.18.0"), QStringLiteral("6.4.2"));
        QCOMPARE(texts.caption, QStringLiteral("About Glyphsmith"));
        QCOMPARE(texts.title, QStringLiteral("Glyphsmith 1.0.3"));
        QCOMPARE(QString::fromLatin1(versionText), QStringLiteral("1.0.3"));
        QCOMPARE(texts.disclaimer,
                 QStringLiteral("No responsabilities will be taken for direct or indirect damages "
                                "due to the use or improper use of the program"));
        // The description holds two paragraphs separated by a blank line, so splitting on "\n\n"
        // must give exactly two parts: the licence credit and the version line.
        const QStringList credit = texts.description.split(QStringLiteral("\n\n"));
        QCOMPARE(credit.size(), 2);
        QCOMPARE(credit[0],
                 QStringLiteral("This software uses the FreeImage open source image library. "
                                "See https://freeimage.sourceforge.io for details. FreeImage is "
                                "used under the FIPL, version 1.0."));
        QCOMPARE(credit[1], QStringLiteral("FreeImage version in use: 3.18.0"));
        // Only containment is checked, so the toolkit text may hold more than these two phrases.
        QVERIFY(texts.toolkit.contains(QStringLiteral("Qt, version in use: 6.4.2")));
        QVERIFY(texts.toolkit.contains(QStringLiteral("GNU Lesser General Public License")));
    }

    // Each row names one way of closing; the test slot of the same name without "_data" reads it
    // through the byEnter column.
    void theBoxShowsTheTextsAndOkClosesIt_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("OK clicked") << false;
        QTest::newRow("Enter") << true;
    }
    void theBoxShowsTheTextsAndOkClosesIt() {
        QFETCH(bool, byEnter);
        const AboutTexts texts = aboutTexts(QStringLiteral("3.18.0"), QStringLiteral("6.4.2"));
        AboutDialog box(texts);
        QCOMPARE(box.windowTitle(), texts.caption);
        QVERIFY(box.isModal());
        QCOMPARE(box.lblTitle->text(), texts.title);
        QCOMPARE(box.lblDescription->text(), texts.description);
        QCOMPARE(box.lblDisclaimer->text(), texts.disclaimer);
        QCOMPARE(box.lblToolkit->text(), texts.toolkit);
        // The icon label must hold a loaded pixmap, not a null one.
        QVERIFY(!box.picIcon->pixmap().isNull());
        QCOMPARE(box.cmdOK->text(), QStringLiteral("OK"));
        box.show();
        box.activateWindow();
        // Waiting for activation matters because the Return key goes to
        // QApplication::focusWidget(), which is a widget of the box only once its window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        if (byEnter)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::mouseClick(box.cmdOK, Qt::LeftButton);
        // Both ways of closing must hide the box and leave Accepted as its result, so Return acts
        // as the default button.
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
