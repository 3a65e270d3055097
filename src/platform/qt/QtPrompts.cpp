#include "platform/qt/QtPrompts.h"

#include "dialogs/ui/frm_size.h"
#include "import/ui/ImportWindow.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>

namespace {
QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// "Description|*.a;*.b" as Qt wants it: "Description (*.a *.b)". The dialog hides that last
// group, so the user reads the description exactly as written.
QString qtNameFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf('|');
    if (bar < 0)
        return filter;
    QString patterns = filter.mid(bar + 1);
    patterns.replace(';', ' ');
    return QStringLiteral("%1 (%2)").arg(filter.left(bar), patterns);
}

std::optional<FileChoice> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                        QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.title, request.initialFolder);
    dialog.setAcceptMode(mode);
    // The open dialog also takes a typed name that does not exist; opening it then reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    QStringList filters;
    for (const QString& filter : request.filters)
        filters << qtNameFilter(filter);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 0 && request.filterIndex < filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex));
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FileChoice{dialog.selectedFiles().constFirst(),
                      int(filters.indexOf(dialog.selectedNameFilter()))};
}
} // namespace

Answer QtPrompts::message(const Message& message) {
    QMessageBox box(boxIcon(message.icon), message.title, message.text, boxButtons(message.buttons),
                    parent_);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        // The close box of a box with a Cancel button answers Cancel.
        return message.buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

std::optional<FileChoice> QtPrompts::openFile(const FileDialogRequest& request) {
    return runFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> QtPrompts::saveFile(const FileDialogRequest& request) {
    return runFileDialog(parent_, request, QFileDialog::AcceptSave);
}

std::optional<Colour> QtPrompts::chooseColour(Colour preset) {
    QColorDialog dialog(preset.toQColor(), parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Colour::fromQColor(dialog.selectedColor());
}

std::optional<QSize> QtPrompts::customSize(QSize current) {
    frm_size dialog(current, *this, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenSize();
}

std::optional<ImportResult> QtPrompts::importArea(const ImportRequest& request) {
    // The main window keeps painting while the import window is open, but its controls take no
    // input: a second import or a slot switch would pull the result out from under the first.
    auto* mainWindow = qobject_cast<QMainWindow*>(parent_);
    QWidget* controls = mainWindow ? mainWindow->centralWidget() : nullptr;
    if (controls) {
        controls->setEnabled(false);
        mainWindow->setCursor(Qt::BusyCursor);
    }
    std::optional<ImportResult> result = runImportWindow(request, *this, parent_);
    if (controls) {
        mainWindow->unsetCursor();
        controls->setEnabled(true);
    }
    return result;
}
