#include "convert/CommandLine.h"
#include "desktop/QtClipboard.h"
#include "desktop/QtDesktop.h"
#include "desktop/QtDialogs.h"
#include "desktop/QtMessages.h"
#include "dialogs/ui/ApplicationIcon.h"
#include "editor/Editor.h"
#include "editor/StartUp.h"
#include "editor/ui/MainWindow.h"
#include "iconfile/MetafileRenderer.h"
#include "import/ui/ImportWindowPicker.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <cstdio>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {
ScreenFacts primaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->size().width(), screen->size().height(), screen->depth()};
}

int runEditor(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glyphsmith"));
    QApplication::setOrganizationName(QStringLiteral("Glyphsmith"));
    QApplication::setDesktopFileName(QStringLiteral("glyphsmith"));
    QApplication::setWindowIcon(applicationIcon());

    QtMessages messages;
    if (const std::optional<Message> refusal = environmentRefusal(primaryScreen())) {
        messages.message(*refusal);
        return 1;
    }

    UserSettingsStore settings;
    const Colour windowBackground =
        Colour::fromQColor(QApplication::palette().color(QPalette::Window));
    QtDialogs dialogs(messages);
    ImportWindowPicker importer(messages, nullptr);
    QtClipboard clipboard;
    QtDesktop desktop;
    Editor editor({messages, dialogs, importer, settings, clipboard, desktop}, windowBackground,
                  QApplication::applicationDirPath());
    MainWindow window(editor);
    messages.setParent(&window);
    dialogs.setParent(&window);
    importer.setMainWindow(&window);
    window.show();

    // Each file name is one argument, blanks and all; the editor says what it does with more
    // than one.
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("icon"), QStringLiteral("The icon file to open."),
                                 QStringLiteral("[icon]"));
    parser.parse(QApplication::arguments());
    window.startUp(parser.positionalArguments());
    return app.exec();
}

// The conversions start no application at all: a GUI application costs more than converting a
// small picture. Only a metafile's text needs one (for fonts), so it starts then, on the offscreen
// platform, which needs no display.
int runHeadless(int& argc, char** argv, const QStringList& arguments) {
    // Qt's errors go to stderr as one line of their own: the platform's notes about the desktop
    // session would only add noise there.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    std::unique_ptr<QGuiApplication> fonts;
    const std::thread::id mainThread = std::this_thread::get_id();
    setGuiApplicationStarter([&] {
        // An application belongs to the main thread; a batch starts it there before its workers
        // when an input may be a metafile.
        if (!fonts && std::this_thread::get_id() == mainThread) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            fonts = std::make_unique<QGuiApplication>(argc, argv);
        }
        return fonts != nullptr;
    });
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = runCommandLine(arguments, {&in, out, err, ::isatty(STDERR_FILENO) == 1});
    setGuiApplicationStarter(nullptr);
    return status;
}
} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return isCommandLineRequest(arguments) ? runHeadless(argc, argv, arguments)
                                           : runEditor(argc, argv);
}
