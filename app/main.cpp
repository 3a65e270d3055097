#include "convert/CommandLine.h"
#include "dialogs/ui/ApplicationIcon.h"
#include "editor/Editor.h"
#include "editor/StartUp.h"
#include "editor/ui/Form1.h"
#include "import/ui/ImportWindow.h"
#include "platform/SettingsStore.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtMessages.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <fcntl.h>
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
    Form1 window(editor);
    messages.setParent(&window);
    dialogs.setParent(&window);
    importer.setMainWindow(&window);
    window.show();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    window.startUp(arguments.join(' '));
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

int runHeadless(int argc, char** argv) {
    // The conversion shows nothing, but a metafile's text needs fonts and so a GUI application;
    // the offscreen platform gives one without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Its errors go to stderr as one line of its own: the platform's notes about the desktop
    // session would only add noise there.
    static FILE* errors = quietLibraries();
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::fprintf(errors, "%s\n", qPrintable(text));
    });
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QTextStream out(stdout);
    QTextStream err(errors);
    const int status = runCommandLine(arguments, out, err);
    err.flush();
    return status;
}
} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return isCommandLineRequest(arguments) ? runHeadless(argc, argv) : runEditor(argc, argv);
}
