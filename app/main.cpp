#include "convert/CommandLine.h"
#include "desktop/QtClipboard.h"
#include "desktop/QtDesktop.h"
#include "desktop/QtDialogs.h"
#include "desktop/QtMessages.h"
#include "dialogs/ui/ApplicationIcon.h"
#include "editor/Editor.h"
#include "editor/StartUp.h"
#include "editor/ui/MainWindow.h"
#include "import/ui/ImportWindowPicker.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>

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

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    window.startUp(arguments.join(' '));
    return app.exec();
}

int runHeadless(int argc, char** argv) {
    // The conversion shows nothing, but a metafile's text needs fonts and so a GUI application;
    // the offscreen platform gives one without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Its errors go to stderr as one line of its own: the platform's notes about the desktop
    // session would only add noise there.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCommandLine(arguments, out, err);
}
} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return isCommandLineRequest(arguments) ? runHeadless(argc, argv) : runEditor(argc, argv);
}
