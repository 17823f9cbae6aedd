#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>

class QUrl;
class QWidget;

// Every message box, file dialog and hand-over to the desktop goes through the one instance
// of this class. The application uses the default, which shows the real dialogs; tests
// install a subclass that records the questions and answers them from a script.
class UiPrompts
{
public:
    virtual ~UiPrompts();

    static UiPrompts *instance();
    // Installs prompts (not owned); null restores the default.
    static void setInstance(UiPrompts *prompts);

    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                const QString &text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    // A box whose question (or instruction) stands as informative text under its headline.
    virtual QMessageBox::StandardButton informativeMessage(QWidget *parent, QMessageBox::Icon icon,
                                                           const QString &title, const QString &text,
                                                           const QString &informativeText,
                                                           QMessageBox::StandardButtons buttons,
                                                           QMessageBox::StandardButton defaultButton);
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter, QString *selectedFilter = nullptr);
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter, QString *selectedFilter = nullptr);
    // A warning with one OK button and no close button in its title bar, for notices that
    // must be read through to their end.
    virtual QMessageBox::StandardButton warningWithoutCloseButton(QWidget *parent, const QString &title,
                                                                  const QString &text);
    // A critical box with one OK button in a fixed-size dialog frame, its texts drawn with the
    // given style sheet (for errors that must stand out, such as red texts).
    virtual QMessageBox::StandardButton styledCritical(QWidget *parent, const QString &title, const QString &text,
                                                       const QString &styleSheet);
    // Shows folders only and keeps symbolic links as chosen.
    virtual QString existingFolder(QWidget *parent, const QString &caption, const QString &folder);
    // Hands the URL to the desktop's default handler; false when the desktop refuses it.
    virtual bool openUrl(const QUrl &url);
    // The colour dialog with its alpha channel shown; an invalid colour when the user cancels.
    virtual QColor color(QWidget *parent, const QColor &initial, const QString &title);

    // Shorthands with one OK button unless buttons are given.
    QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton);
};
