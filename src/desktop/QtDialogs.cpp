/*
 * Qt dialogs behind the Dialogs interface, each parented to parent_ and run modally. Both file
 * dialogs share runFileDialog, which translates the request's filters, runs the dialog and returns
 * the chosen path with the index of the filter that was chosen. Every dialog returns nullopt when
 * it is not accepted.
 */
#include "desktop/QtDialogs.h"

#include "dialogs/AboutTexts.h"
#include "dialogs/ui/AboutDialog.h"
#include "dialogs/ui/IconSizeDialog.h"
#include "iconfile/ImageLibrary.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QRegularExpression>

namespace {
// "Description|*.a;*.b" as Qt wants it: "Description (*.a *.b)". The dialog hides that last
// group, so the user reads the description exactly as written.
QString qtNameFilter(const QString& filter) {
    // A filter without '|' is passed through unchanged; "Icons|*.ico;*.cur" becomes "Icons (*.ico
    // *.cur)".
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
    // An index outside the list leaves the dialog's own initial filter selected.
    if (request.filterIndex >= 0 && request.filterIndex < filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex));
    if (!request.defaultSuffix.isEmpty()) {
        dialog.setDefaultSuffix(request.defaultSuffix);
        // A name typed without a suffix gets the one of the filter chosen, not always the first.
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
                // The static pattern is compiled once and shared by every dialog. It captures the
                // first suffix of the chosen filter: "Icons (*.ico *.cur)" gives "ico"; a filter
                // with no "*.x" keeps the earlier suffix.
                static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
                const QRegularExpressionMatch match = pattern.match(filter);
                if (match.hasMatch())
                    dialog.setDefaultSuffix(match.captured(1));
            });
    }
    if (!request.suggestedName.isEmpty())
        dialog.selectFile(request.suggestedName);
    // A cancel, or an accept with no file, ends in nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The filter index is found by looking up the chosen filter's text in the translated list;
    // QStringList::indexOf gives -1 when it is absent.
    return FileChoice{dialog.selectedFiles().constFirst(),
                      int(filters.indexOf(dialog.selectedNameFilter()))};
}
} // namespace

std::optional<FileChoice> QtDialogs::openFile(const FileDialogRequest& request) {
    return runFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> QtDialogs::saveFile(const FileDialogRequest& request) {
    return runFileDialog(parent_, request, QFileDialog::AcceptSave);
}

std::optional<Colour> QtDialogs::chooseColour(Colour preset) {
    // The preset is converted to a QColor for the dialog, and the chosen colour is converted back.
    QColorDialog dialog(preset.toQColor(), parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Colour::fromQColor(dialog.selectedColor());
}

void QtDialogs::showAbout() {
    // Both versions are read at run time: the image library's and qVersion of the Qt library that
    // is loaded.
    AboutDialog box(aboutTexts(imageLibraryVersion(), QString::fromLatin1(qVersion())), parent_);
    box.exec();
}

std::optional<QSize> QtDialogs::customSize(QSize current) {
    // The dialog starts at the current size and gets messages_ for its warnings.
    IconSizeDialog dialog(current, messages_, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenSize();
}
