/*
 * Tests how help finds and opens the user's guide. readMachineRegistryString reads a reader
 * program from machine settings through a desktop object, and help::guideCandidates with
 * help::findGuide locates help.pdf. showHelp then starts the recorded reader, opens the guide with
 * the default application, or returns an error message. Most slots use ScriptedDesktop, which
 * records the settings read, the programs started and the documents opened, and lets each start or
 * open be scripted to succeed or fail; the last slot uses QtDesktop against a settings file
 * written to a temporary system-scope path.
 */
#include "ScriptedDesktop.h"
#include "desktop/QtDesktop.h"
#include "dialogs/Help.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The settings name under which ScriptedDesktop holds the reader path; registryValue checks that
// reading help::readerKeyPath touches exactly this one name.
const QString readerSetting = QStringLiteral("SOFTWARE/Classes/Software/Adobe/Acrobat/exe/Default");

// A program folder, optionally holding help.pdf, inside a fresh temporary folder.
struct ProgramFolder {
    // QTemporaryDir deletes the folder and its contents when the ProgramFolder is destroyed, so
    // each test starts from an empty disk tree.
    QTemporaryDir root;
    QString path;
    // The name may hold blanks or shell characters; mkpath creates the folder and any parents
    // under the temporary root.
    explicit ProgramFolder(const QString& name = QStringLiteral("bin"), bool withGuide = true) {
        path = root.filePath(name);
        QDir().mkpath(path);
        if (withGuide)
            touch(path + QStringLiteral("/help.pdf"));
    }
    // Writes a one-line PDF header. If the open fails, QVERIFY records the failure and returns
    // from this helper only, not from the calling test.
    static void touch(const QString& file) {
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
    }
    QString guide() const { return path + QStringLiteral("/help.pdf"); }
};
} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    // Stored values shorter than two characters read as no value. Absent and "x" both give a null
    // string, "ab" is returned as stored, and case and blanks pass through unchanged.
    void registryValue_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent") << QString() << QString();
        QTest::newRow("length 1") << QStringLiteral("x") << QString();
        QTest::newRow("length 2") << QStringLiteral("ab") << QStringLiteral("ab");
        QTest::newRow("case kept") << QStringLiteral("/opt/My Reader/bin/Reader")
                                   << QStringLiteral("/opt/My Reader/bin/Reader");
    }
    void registryValue() {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        ScriptedDesktop desktop;
        if (!stored.isNull())
            desktop.machineSettings[readerSetting] = stored;
        QCOMPARE(readMachineRegistryString(desktop, help::readerKeyPath, QString()), expected);
        // The key path's backslashes are groups; the empty value name is the default value.
        QCOMPARE(desktop.settingsRead, QStringList{readerSetting});
    }

    // With no usable reader, showHelp returns no message, opens exactly the guide path with the
    // default application and starts no program.
    void noReaderOpensTheGuideWithTheDefaultApplication_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("absent") << QString();
        QTest::newRow("length 1") << QStringLiteral("x");
    }
    void noReaderOpensTheGuideWithTheDefaultApplication() {
        QFETCH(QString, stored);
        ProgramFolder folder;
        ScriptedDesktop desktop;
        if (!stored.isNull())
            desktop.machineSettings[readerSetting] = stored;
        QCOMPARE(showHelp(desktop, help::guideCandidates(folder.path)), std::nullopt);
        QCOMPARE(desktop.opened, QStringList{folder.guide()});
        QVERIFY(desktop.starts.empty());
    }

    void aRecordedReaderGetsTheGuideAsOneArgument_data() {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain") << QStringLiteral("bin");
        QTest::newRow("blank") << QStringLiteral("My Programs");
        QTest::newRow("shell characters") << QStringLiteral("a;b $(echo x) 'c' \"d\"");
    }
    // Even with blanks, quotes or $( ) in the folder name, the reader must be started with the
    // guide path as its single argument. Nothing is opened through the default application,
    // because the reader was started instead.
    void aRecordedReaderGetsTheGuideAsOneArgument() {
        QFETCH(QString, folderName);
        ProgramFolder folder(folderName);
        ScriptedDesktop desktop;
        desktop.machineSettings[readerSetting] = QStringLiteral("/usr/bin/mupdf");
        QCOMPARE(showHelp(desktop, help::guideCandidates(folder.path)), std::nullopt);
        QCOMPARE(desktop.starts.size(), 1u);
        QCOMPARE(desktop.starts[0].program, QStringLiteral("/usr/bin/mupdf"));
        QCOMPARE(desktop.starts[0].arguments, QStringList{folder.guide()});
        QVERIFY(desktop.opened.isEmpty());
    }

    // Each row gives whether help.pdf exists, the recorded reader (empty means none), whether
    // starting and opening succeed, and the expected number of launch attempts. Without the guide
    // nothing is attempted, even though launches would succeed; with the guide, one failed start
    // or open still yields the message.
    void failuresShowTheMissingGuideMessage_data() {
        QTest::addColumn<bool>("guidePresent");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("attempts"); // programs started plus documents opened
        QTest::newRow("no help.pdf, reader recorded") << false << "/usr/bin/mupdf" << true << 0;
        QTest::newRow("no help.pdf, no reader") << false << "" << true << 0;
        QTest::newRow("reader does not start") << true << "/nowhere/reader" << false << 1;
        QTest::newRow("no default application") << true << "" << false << 1;
    }
    void failuresShowTheMissingGuideMessage() {
        QFETCH(bool, guidePresent);
        QFETCH(QString, reader);
        QFETCH(bool, starts);
        QFETCH(int, attempts);
        ProgramFolder folder(QStringLiteral("bin"), guidePresent);
        ScriptedDesktop desktop;
        desktop.machineSettings[readerSetting] = reader;
        // The chained assignment gives starting and opening the same outcome.
        desktop.startSucceeds = desktop.openSucceeds = starts;
        const std::optional<Message> shown = showHelp(desktop, help::guideCandidates(folder.path));
        QVERIFY(shown);
        QCOMPARE(shown->text, QStringLiteral("Missing user's guide file!"));
        QCOMPARE(shown->icon, MessageIcon::Critical);
        QCOMPARE(shown->buttons, MessageButtons::Ok);
        QCOMPARE(shown->title, QStringLiteral("Glyphsmith"));
        // starts is a standard container, so its size is cast to int before the QStringList count
        // is added.
        QCOMPARE(int(desktop.starts.size()) + desktop.opened.size(), attempts);
    }

    // guideCandidates takes an extra folder relative to the program folder, here resolving to
    // share/doc/glyphsmith under the temporary root. findGuide returns that installed guide while
    // it is the only one present. Once help.pdf also exists beside the program, that earlier
    // candidate is returned instead.
    void theInstalledGuideIsFoundWhenNoneLiesBesideTheProgram() {
        ProgramFolder folder(QStringLiteral("bin"), false);
        const QString docs = folder.root.filePath(QStringLiteral("share/doc/glyphsmith"));
        QVERIFY(QDir().mkpath(docs));
        ProgramFolder::touch(docs + QStringLiteral("/help.pdf"));
        const QStringList candidates =
            help::guideCandidates(folder.path, QStringLiteral("../share/doc/glyphsmith"));
        QCOMPARE(help::findGuide(candidates), docs + QStringLiteral("/help.pdf"));
        // A guide beside the program (a build folder) comes first.
        ProgramFolder::touch(folder.guide());
        QCOMPARE(help::findGuide(candidates), folder.guide());
    }

    // The settings file as an administrator writes it, read through the Qt desktop.
    void theMachineWideSettingsFileNamesTheReader_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("section per key")
            << QByteArray("[SOFTWARE\\Classes\\Software\\Adobe\\Acrobat\\exe]\n"
                          "Default=/opt/Reader 2/bin/reader\n")
            << QStringLiteral("/opt/Reader 2/bin/reader");
        QTest::newRow("comma in the path")
            << QByteArray("[SOFTWARE]\nClasses\\Software\\Adobe\\Acrobat\\exe\\Default=/opt/a,b\n")
            << QStringLiteral("/opt/a,b");
        QTest::newRow("one character") << QByteArray("[SOFTWARE\\Classes\\Software\\Adobe\\"
                                                     "Acrobat\\exe]\nDefault=x\n")
                                       << QString();
        QTest::newRow("other key") << QByteArray("[SOFTWARE]\nOther=/usr/bin/x\n") << QString();
    }
    // QSettings::setPath redirects native system-scope settings to the temporary folder, so
    // QtDesktop reads the .conf file written here instead of the real machine settings. The rows
    // show that the key may be split between the section header and the key name, that a comma
    // survives in the value, and that a one-character value or a missing key reads as none.
    void theMachineWideSettingsFileNamesTheReader() {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        QTemporaryDir machine;
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, machine.path());
        QVERIFY(QDir().mkpath(machine.filePath(QStringLiteral("Glyphsmith"))));
        QFile conf(machine.filePath(QStringLiteral("Glyphsmith/Glyphsmith.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(file);
        // Closing flushes the bytes to disk before QtDesktop opens the file.
        conf.close();
        QtDesktop desktop;
        QCOMPARE(readMachineRegistryString(desktop, help::readerKeyPath, QString()), expected);
    }
};

QTEST_GUILESS_MAIN(TestHelp)
#include "tst_help.moc"
