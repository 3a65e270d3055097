#include "IcoFixture.h"
#include "WmfFixture.h"
#include "iconfile/IconFileReader.h"
#include "iconfile/PictureLoader.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// Damaged icon files and metafiles must open or fail with a message: never crash, hang or run out
// of memory.
// Each sound fixture is damaged many times over with a fixed seed, so a failure repeats.
class IcoMutationsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    static std::vector<fixture::Entry> soundEntries() {
        const QImage small = fixture::solid({16, 16}, qRgba(200, 30, 40, 255));
        const QImage large = fixture::solid({32, 32}, qRgba(10, 120, 240, 128));
        const QImage odd = fixture::solid({5, 3}, qRgba(0, 0, 0, 255));
        std::vector<fixture::Entry> entries;
        for (int bits : {1, 4, 8, 16, 24, 32})
            entries.push_back({small, bits});
        entries.push_back({large, 32});
        entries.push_back({odd, 24});
        entries.push_back({large, 32, fixture::Encoding::Png});
        return entries;
    }

    // Overwrites a few bytes with random values, favouring the directory and the headers,
    // where a wrong number does the most harm; or cuts the file short.
    static QByteArray damaged(QByteArray file, QRandomGenerator& random) {
        switch (random.bounded(4)) {
        case 0:
            file.truncate(random.bounded(int(file.size())));
            return file;
        case 1: { // a 32-bit field in the directory or a bitmap header set to an extreme
            const qsizetype at = random.bounded(int(std::min<qsizetype>(file.size() - 4, 200)));
            const quint32 extremes[] = {0, 1, 0x7FFFFFFF, 0xFFFFFFFF, 0x10000, 256, 48};
            const quint32 value = extremes[random.bounded(7)];
            for (int i = 0; i < 4; ++i)
                file[at + i] = char(value >> (8 * i) & 0xFF);
            return file;
        }
        default:
            for (int n = random.bounded(1, 9); n > 0; --n)
                file[random.bounded(int(file.size()))] = char(random.bounded(256));
            return file;
        }
    }

    // GLYPHSMITH_MUTATION_ROUNDS and GLYPHSMITH_MUTATION_SEED let a developer hunt longer.
    static int rounds() {
        return qEnvironmentVariableIntValue("GLYPHSMITH_MUTATION_ROUNDS") > 0
                   ? qEnvironmentVariableIntValue("GLYPHSMITH_MUTATION_ROUNDS")
                   : 40;
    }
    static quint32 seed() {
        return 20261213 + quint32(qEnvironmentVariableIntValue("GLYPHSMITH_MUTATION_SEED"));
    }

    static bool write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }

private slots:
    void damagedFilesOpenOrFail() {
        const int rounds = this->rounds();
        QRandomGenerator random(seed());
        const QString path = dir.filePath(QStringLiteral("damaged.ico"));
        const QString cursorPath = dir.filePath(QStringLiteral("damaged.cur"));
        int opened = 0;
        int failed = 0;
        for (const fixture::Entry& entry : soundEntries()) {
            for (int type : {1, 2}) {
                const QByteArray sound = fixture::iconFile({entry, entry}, type);
                for (int round = 0; round < rounds; ++round) {
                    const QByteArray bytes = damaged(sound, random);
                    const QString& target = type == 1 ? path : cursorPath;
                    QVERIFY(write(target, bytes));
                    const auto read = type == 1 ? readIconFile(target).index()
                                                : loadPicture(target, colours::white).index();
                    (read == 0 ? opened : failed) += 1;
                }
            }
        }
        // Both outcomes occur, so the damage neither always misses nor always kills.
        QVERIFY(opened > 0);
        QVERIFY(failed > 0);
    }

    // The metafile player is old C code: its input is damaged the same way, with records of
    // every kind the renderer draws, with and without the placeable header.
    void damagedMetafilesOpenOrFail() {
        const int rounds = this->rounds();
        QRandomGenerator random(seed());
        const QString path = dir.filePath(QStringLiteral("damaged.wmf"));
        int opened = 0;
        int failed = 0;
        const wmffixture::Metafile logo = wmffixture::logo();
        const wmffixture::Metafile shapes = wmffixture::rectangleAndEllipse();
        for (const QByteArray& sound :
             {logo.placeable(QRect(0, 0, 2000, 1500), 1000), logo.standard(),
              shapes.placeable(QRect(0, 0, 64, 32), 96), shapes.standard()}) {
            for (int round = 0; round < 2 * rounds; ++round) {
                QVERIFY(write(path, damaged(sound, random)));
                (loadPicture(path, colours::white).index() == 0 ? opened : failed) += 1;
            }
        }
        QVERIFY(opened > 0);
        QVERIFY(failed > 0);
    }
};

// A GUI application, so that the metafiles' text is drawn too.
QTEST_MAIN(IcoMutationsTest)
#include "tst_icomutations.moc"
