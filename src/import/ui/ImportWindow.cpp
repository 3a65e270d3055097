#include "import/ui/ImportWindow.h"

#include "import/ImportSession.h"
#include "import/ui/MDIForm1.h"
#include "model/AppError.h"
#include "platform/Prompts.h"

#include <QEventLoop>
#include <QPointer>
#include <new>
#include <variant>

namespace {

// The window for the request, or the error that kept it from opening.
std::variant<MDIForm1*, AppError> openWindow(const ImportRequest& request, Prompts& prompts,
                                             QWidget* parent) {
    // picInner is a widget at the picture's size, and widgets have a largest size.
    if (request.picture.width() > QWIDGETSIZE_MAX || request.picture.height() > QWIDGETSIZE_MAX)
        return errors::make(errors::outOfMemory);
    try {
        std::variant<ImportSession, AppError> opened = ImportSession::open(request, prompts);
        if (AppError* error = std::get_if<AppError>(&opened))
            return *error;
        return new MDIForm1(std::move(std::get<ImportSession>(opened)), parent);
    } catch (const std::bad_alloc&) {
        return errors::make(errors::outOfMemory);
    }
}

} // namespace

std::optional<ImportResult> runImportWindow(const ImportRequest& request, Prompts& prompts,
                                            QWidget* parent) {
    std::variant<MDIForm1*, AppError> opened = openWindow(request, prompts, parent);
    if (const AppError* error = std::get_if<AppError>(&opened)) {
        prompts.inform(error->message(), MessageIcon::Critical);
        return std::nullopt;
    }
    QPointer<MDIForm1> window = std::get<MDIForm1*>(opened);

    // The window reports its end; the parent's death ends the wait as well.
    QEventLoop wait;
    QObject::connect(window, &MDIForm1::finished, &wait, &QEventLoop::quit);
    QObject::connect(window, &QObject::destroyed, &wait, &QEventLoop::quit);
    window->show();
    wait.exec();

    if (!window)
        return std::nullopt;
    std::optional<ImportResult> result = window->session().result();
    delete window.data();
    return result;
}
