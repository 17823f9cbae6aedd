/*
 * Shows the application's message boxes, file, folder and colour dialogs, and opens URLs, through
 * one replaceable object. Callers fetch it with instance(), which gives the installed object or,
 * without one, a built-in default. The message boxes and the dialogs block until the user answers
 * and hand the answer back as a return value. The four shorthands all end in the virtual
 * message(), so a subclass that overrides that one method receives them too.
 */
#include "settings/shared/uiprompts.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QRegularExpression>
#include <QUrl>

namespace {
// Null means that the default object answers.
UiPrompts *installedPrompts = nullptr;

// The suffix of a name filter's first pattern ("Project File (*.rwm)" gives "rwm"), or none.
QString filterSuffix(const QString &nameFilter)
{
    // Takes the letters and digits after the first "*.": "Images (*.png *.jpg)" gives "png", while
    // "All files (*)" has no match and gives an empty string.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    return pattern.match(nameFilter).captured(1);
}
}

UiPrompts::~UiPrompts() = default;

UiPrompts *UiPrompts::instance()
{
    // Created on the first call and kept until the process ends, so the returned default stays
    // valid between calls.
    static UiPrompts defaultPrompts;
    return installedPrompts ? installedPrompts : &defaultPrompts;
}

void UiPrompts::setInstance(UiPrompts *prompts)
{
    // Just the pointer is kept, so whoever installs an object must install another or null before
    // deleting it.
    installedPrompts = prompts;
}

QMessageBox::StandardButton UiPrompts::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                               const QString &text, QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Without a chosen default button, the message box picks one itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // The box holds standard buttons alone, so the integer from exec() is the value of one of them
    // and the cast is valid.
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton UiPrompts::informativeMessage(QWidget *parent, QMessageBox::Icon icon,
                                                          const QString &title, const QString &text,
                                                          const QString &informativeText,
                                                          QMessageBox::StandardButtons buttons,
                                                          QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setInformativeText(informativeText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton UiPrompts::warningWithoutCloseButton(QWidget *parent, const QString &title,
                                                                 const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // Without the customise hint the window system would put the close button back.
    box.setWindowFlags((box.windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                       & ~Qt::WindowCloseButtonHint);
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton UiPrompts::styledCritical(QWidget *parent, const QString &title, const QString &text,
                                                      const QString &styleSheet)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    // Replaces the whole set of window flags instead of adding to it, so the frame has just what
    // is named here; the fixed-size hint takes effect on Windows.
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setStyleSheet(styleSheet);
    return QMessageBox::StandardButton(box.exec());
}

QString UiPrompts::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                const QString &filter, QString *selectedFilter)
{
    // Gives an empty string when the user cancels. A non-null selectedFilter names the filter to
    // start with and receives the one chosen.
    return QFileDialog::getOpenFileName(parent, caption, folder, filter, selectedFilter);
}

QString UiPrompts::saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                const QString &filter, QString *selectedFilter)
{
    // Built by hand instead of through QFileDialog's static save function, because that offers no
    // way to set a default suffix.
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Has to come before the first default suffix is set, since that suffix is taken from the
    // filter selected at that moment.
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    // A name typed without the filter's suffix gets it before the dialog looks for a file of
    // that name to replace: added only afterwards, it would replace one without asking.
    dialog.setDefaultSuffix(filterSuffix(dialog.selectedNameFilter()));
    // Keeps the suffix in step when the user switches filters: after a change from "*.png" to
    // "*.jpg", a typed "plan" becomes "plan.jpg". The lambda's reference to the dialog stays valid
    // because the dialog is also the sender, so the connection ends with it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &chosen) { dialog.setDefaultSuffix(filterSuffix(chosen)); });
    // On cancel the result is empty and the caller's selectedFilter keeps its old value.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    // value(0) gives an empty string for an empty list, where indexing would be invalid.
    return dialog.selectedFiles().value(0);
}

QString UiPrompts::existingFolder(QWidget *parent, const QString &caption, const QString &folder)
{
    // An empty string means that the user cancelled.
    return QFileDialog::getExistingDirectory(parent, caption, folder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

bool UiPrompts::openUrl(const QUrl &url)
{
    // Success means that the desktop accepted the request, not that the target was opened or
    // loaded.
    return QDesktopServices::openUrl(url);
}

QColor UiPrompts::color(QWidget *parent, const QColor &initial, const QString &title)
{
    // QColorDialog takes the initial colour before the parent, the reverse of this method's order.
    return QColorDialog::getColor(initial, parent, title, QColorDialog::ShowAlphaChannel);
}

QMessageBox::StandardButton UiPrompts::warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    // Goes through the virtual message(), as do the three shorthands below, so an installed
    // subclass answers here too.
    return message(parent, QMessageBox::Warning, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton UiPrompts::critical(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return message(parent, QMessageBox::Critical, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton UiPrompts::information(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    return message(parent, QMessageBox::Information, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton UiPrompts::question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return message(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}
