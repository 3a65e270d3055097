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
#include <fcntl.h>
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

// The stream for the conversion's own error lines. Libraries that print on stderr themselves
// (libpng inside Qt's PNG reader prints "libpng error: ..." before the reader fails) would add
// lines of their own before it: stderr is pointed at /dev/null and the conversion writes to a
// copy of it. Sanitizer builds keep stderr, where their reports go.
FILE* quietLibraries() {
#if defined(__SANITIZE_ADDRESS__)
    return stderr;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
    return stderr;
#endif
#endif
    const int own = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    FILE* stream = own >= 0 ? ::fdopen(own, "w") : nullptr;
    if (stream == nullptr || null < 0 || ::dup2(null, STDERR_FILENO) < 0) {
        if (null >= 0)
            ::close(null);
        return stderr;
    }
    ::close(null);
    ::fcntl(own, F_SETFD, FD_CLOEXEC);
    return stream;
}

// The conversions start no application at all: a GUI application costs more than converting a
// small picture. Only a metafile's text needs one (for fonts), so it starts then, on the offscreen
// platform, which needs no display.
int runHeadless(int& argc, char** argv, const QStringList& arguments) {
    // Qt's errors go to stderr as one line of their own: the platform's notes about the desktop
    // session would only add noise there.
    static FILE* errors = quietLibraries();
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::fprintf(errors, "%s\n", qPrintable(text));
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
    QTextStream err(errors);
    const int status = runCommandLine(arguments, {&in, out, err, ::isatty(fileno(errors)) == 1});
    err.flush();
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
