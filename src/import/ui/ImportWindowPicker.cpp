#include "import/ui/ImportWindowPicker.h"

#include "import/ImportSession.h"
#include "import/ui/ImportWindow.h"
#include "model/AppError.h"
#include "platform/Messages.h"

#include <QMainWindow>

#include <QEventLoop>
#include <QPointer>
#include <new>
#include <variant>

namespace {

// The window for the request, or the error that kept it from opening.
std::variant<ImportWindow*, AppError> openWindow(const ImportRequest& request, Messages& messages,
                                                 QWidget* parent) {
    // picInner is a widget at the picture's size, and widgets have a largest size.
    if (request.picture.width() > QWIDGETSIZE_MAX || request.picture.height() > QWIDGETSIZE_MAX)
        return errors::make(errors::outOfMemory);
    try {
        std::variant<ImportSession, AppError> opened = ImportSession::open(request, messages);
        if (AppError* error = std::get_if<AppError>(&opened))
            return *error;
        return new ImportWindow(std::move(std::get<ImportSession>(opened)), parent);
    } catch (const std::bad_alloc&) {
        return errors::make(errors::outOfMemory);
    }
}

} // namespace

std::optional<ImportResult> runImportWindow(const ImportRequest& request, Messages& messages,
                                            QWidget* parent) {
    std::variant<ImportWindow*, AppError> opened = openWindow(request, messages, parent);
    if (const AppError* error = std::get_if<AppError>(&opened)) {
        messages.inform(error->message(), MessageIcon::Critical);
        return std::nullopt;
    }
    QPointer<ImportWindow> window = std::get<ImportWindow*>(opened);

    // The window reports its end; the parent's death ends the wait as well.
    QEventLoop wait;
    QObject::connect(window, &ImportWindow::finished, &wait, &QEventLoop::quit);
    QObject::connect(window, &QObject::destroyed, &wait, &QEventLoop::quit);
    window->show();
    wait.exec();

    if (!window)
        return std::nullopt;
    std::optional<ImportResult> result = window->session().result();
    delete window.data();
    return result;
}

std::optional<ImportResult> ImportWindowPicker::importArea(const ImportRequest& request) {
    // The main window keeps painting while the import window is open, but its controls take no
    // input: a second import or a slot switch would pull the result out from under the first.
    auto* mainWindow = qobject_cast<QMainWindow*>(mainWindow_);
    QWidget* controls = mainWindow ? mainWindow->centralWidget() : nullptr;
    if (controls) {
        controls->setEnabled(false);
        mainWindow->setCursor(Qt::BusyCursor);
    }
    std::optional<ImportResult> result = runImportWindow(request, messages_, mainWindow_);
    if (controls) {
        mainWindow->unsetCursor();
        controls->setEnabled(true);
    }
    return result;
}
