#include "ReaderChecks.h"

#include "iconfile/IcoWriter.h"
#include "iconfile/IconFileReader.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace readerchecks;
using fixture::Entry;

namespace {

const QImage small = colourful;
const QImage large = fixture::enlarged(colourful, 2);
const QImage custom = fixture::enlarged(colourful, 3);

// An icon file with the fixture image of each size asked for, in the given order.
QByteArray iconOf(const QList<int>& sides) {
    std::vector<Entry> entries;
    for (int side : sides)
        entries.push_back(bmp(side == 16 ? small : side == 32 ? large : custom, 32));
    return fixture::iconFile(entries);
}

QList<int> sidesIn(const QByteArray& icon) {
    QList<int> sides;
    for (int i = 0; i < quint8(icon[4]); ++i)
        sides << quint8(icon[fixture::recordAt(i)]);
    return sides;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empty when `peer` (with alpha) shows `fixtureImage`: transparent where the fixture is, the
// same colour and opaque elsewhere.
QString peerDifference(const QImage& peer, const QImage& fixtureImage) {
    if (peer.size() != fixtureImage.size())
        return QStringLiteral("size %1x%2").arg(peer.width()).arg(peer.height());
    const QImage got = peer.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            const QRgb p = got.pixel(x, y);
            const QRgb e = fixtureImage.pixel(x, y);
            const bool same = qAlpha(e) == 0 ? qAlpha(p) == 0
                                             : qAlpha(p) == 255 && (p & 0xFFFFFF) == (e & 0xFFFFFF);
            if (!same)
                return QStringLiteral("pixel (%1, %2) is #%3")
                    .arg(x)
                    .arg(y)
                    .arg(p, 8, 16, QChar('0'));
        }
    return {};
}

// The program that runs Pillow, if one does.
QString pythonWithPillow() {
    for (const QString& candidate :
         {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess python;
        python.start(candidate, {"-c", "import PIL"});
        if (python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit &&
            python.exitCode() == 0)
            return candidate;
    }
    return {};
}

// ImageMagick's convert, if it is the real one.
QString imageMagick() {
    const QString program = QStandardPaths::findExecutable("convert");
    if (program.isEmpty())
        return {};
    QProcess convert;
    convert.start(program, {"-version"});
    if (!convert.waitForFinished(30000) || !convert.readAllStandardOutput().contains("ImageMagick"))
        return {};
    return program;
}

} // namespace

// Open then Save: every image of the file is written again, with the same pixels, and other
// programs read them all.
class IcoRoundTripTest : public QObject {
    Q_OBJECT

    TempFiles files_;

private slots:
    void initTestCase() { QVERIFY(files_.valid()); }

    void keepsEveryImage_data() {
        QTest::addColumn<QList<int>>("sides"); // in the file
        QTest::addColumn<IconMode>("iconMode");
        QTest::addColumn<QList<int>>("saved"); // in the saved file
        using L = QList<int>;
        QTest::newRow("16, 32 and 48") << L{16, 32, 48} << IconMode::AllSizes << L{32, 16, 48};
        QTest::newRow("48, 16 and 32") << L{48, 16, 32} << IconMode::AllSizes << L{32, 16, 48};
        QTest::newRow("32 and 48") << L{32, 48} << IconMode::AllSizes << L{32, 48};
        QTest::newRow("16 and 48") << L{16, 48} << IconMode::AllSizes << L{16, 48};
        QTest::newRow("48 alone") << L{48} << IconMode::AnySize << L{48};
        QTest::newRow("16 and 32") << L{16, 32} << IconMode::Multi << L{32, 16};
    }
    void keepsEveryImage() {
        QFETCH(QList<int>, sides);
        QFETCH(IconMode, iconMode);
        QFETCH(QList<int>, saved);
        const auto opened = readIconFile(files_.write(iconOf(sides), "ico"), transparentKey);
        QVERIFY(std::holds_alternative<IconFileContents>(opened));
        const IconFileContents& first = std::get<IconFileContents>(opened);
        QCOMPARE(first.iconMode, iconMode);

        const QString path = files_.path("saved.ico");
        const std::optional<AppError> error =
            icowriter::writeIconFile(path, icowriter::IconImages::fromFile(first, transparentKey),
                                     first.iconMode, transparentKey, 32);
        QVERIFY(!error);
        QCOMPARE(sidesIn(readAll(path)), saved);

        const auto reopened = readIconFile(path, transparentKey);
        QVERIFY(std::holds_alternative<IconFileContents>(reopened));
        const IconFileContents& second = std::get<IconFileContents>(reopened);
        QCOMPARE(second.iconMode, iconMode);
        QCOMPARE(second.unreadCount, 0);
        COMPARE_IMAGES(second.small, first.small);
        COMPARE_IMAGES(second.large, first.large);
        COMPARE_IMAGES(second.custom, first.custom);
        QCOMPARE(second.small.isNull(), !sides.contains(16));
        QCOMPARE(second.large.isNull(), !sides.contains(32));
    }

    // icotool (icoutils), Pillow and ImageMagick each turn every image of a saved "All sizes"
    // icon into a PNG; each must show the pixels and the transparency that were saved.
    void peersReadEveryImage_data() {
        QTest::addColumn<QString>("peer");
        QTest::newRow("icotool") << "icotool";
        QTest::newRow("Pillow") << "Pillow";
        QTest::newRow("ImageMagick") << "ImageMagick";
    }
    void peersReadEveryImage() {
        QFETCH(QString, peer);
        const auto opened = readIconFile(files_.write(iconOf({16, 32, 48}), "ico"), transparentKey);
        QVERIFY(std::holds_alternative<IconFileContents>(opened));
        const IconFileContents& contents = std::get<IconFileContents>(opened);
        QTemporaryDir out;
        const QString icon = out.filePath("icon.ico");
        QVERIFY(!icowriter::writeIconFile(icon,
                                          icowriter::IconImages::fromFile(contents, transparentKey),
                                          contents.iconMode, transparentKey, 32));

        QString program;
        QStringList arguments;
        QStringList pngs; // in file order
        if (peer == "icotool") {
            program = QStandardPaths::findExecutable("icotool");
            arguments = {"-x", "-o", out.path(), icon};
            pngs = {"icon_1_32x32x24.png", "icon_2_16x16x24.png", "icon_3_48x48x32.png"};
        } else if (peer == "Pillow") {
            program = pythonWithPillow();
            arguments = {"-c",
                         "import sys\n"
                         "from PIL import Image\n"
                         "im = Image.open(sys.argv[1])\n"
                         "for i, s in enumerate(im.ico.sizes()):\n"
                         "    im.ico.getimage(s).save('%s/pil-%dx%d.png' % (sys.argv[2], *s))\n",
                         icon, out.path()};
            pngs = {"pil-32x32.png", "pil-16x16.png", "pil-48x48.png"};
        } else {
            program = imageMagick();
            arguments = {icon, out.filePath("im-%d.png")};
            pngs = {"im-0.png", "im-1.png", "im-2.png"};
        }
        if (program.isEmpty())
            QSKIP(qPrintable(peer + " is not installed"));
        QProcess process;
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());

        const QImage expected[] = {large, small, custom};
        for (int i = 0; i < 3; ++i) {
            const QImage image(out.filePath(pngs[i]));
            QVERIFY2(!image.isNull(), qPrintable(pngs[i] + " is missing"));
            const QString diff = peerDifference(image, expected[i]);
            QVERIFY2(diff.isEmpty(), qPrintable(pngs[i] + ": " + diff));
        }
    }
};

QTEST_GUILESS_MAIN(IcoRoundTripTest)
#include "tst_icoroundtrip.moc"
