/*
 * Answers the application's prompts in place of a user. Constructing the object installs it as the
 * UiPrompts instance and destroying it leaves none, so tests keep one at a time. Messages are
 * recorded and answered from one queue; the open, save and folder dialogs share another, which
 * must be filled in the order the dialogs appear.
 */
#include "scriptedprompts.h"

ScriptedPrompts::ScriptedPrompts()
{
    UiPrompts::setInstance(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    UiPrompts::setInstance(nullptr);
}

QMessageBox::StandardButton ScriptedPrompts::message(QWidget *, QMessageBox::Icon icon, const QString &title,
                                                     const QString &text, QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    return informativeMessage(nullptr, icon, title, text, QString(), buttons, defaultButton);
}

QMessageBox::StandardButton ScriptedPrompts::informativeMessage(QWidget *, QMessageBox::Icon icon,
                                                                const QString &title, const QString &text,
                                                                const QString &informativeText,
                                                                QMessageBox::StandardButtons buttons,
                                                                QMessageBox::StandardButton defaultButton)
{
    messages.append({icon, title, text, informativeText, buttons, defaultButton});
    // The hook runs after the message is recorded and before the answer is chosen, so it can read
    // the message and still queue a reply.
    if (onMessage)
        onMessage();
    if (!buttonAnswers.isEmpty())
        return buttonAnswers.takeFirst();
    // With no answer queued the default button is pressed, or Ok where the caller named none.
    return defaultButton == QMessageBox::NoButton ? QMessageBox::Ok : defaultButton;
}

QMessageBox::StandardButton ScriptedPrompts::warningWithoutCloseButton(QWidget *, const QString &title,
                                                                       const QString &text)
{
    messages.append({QMessageBox::Warning, title, text, QString(), QMessageBox::Ok, QMessageBox::NoButton, false});
    if (onMessage)
        onMessage();
    if (!buttonAnswers.isEmpty())
        return buttonAnswers.takeFirst();
    return QMessageBox::Ok;
}

QString ScriptedPrompts::openFileName(QWidget *, const QString &, const QString &, const QString &, QString *)
{
    if (onFileDialog)
        onFileDialog();
    // With no answer left the string is null, as when a user cancels the dialog.
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedPrompts::saveFileName(QWidget *, const QString &, const QString &, const QString &, QString *)
{
    if (onFileDialog)
        onFileDialog();
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedPrompts::existingFolder(QWidget *, const QString &, const QString &)
{
    // onFileDialog is not called here, so a test counting dialogs with it does not count folder
    // choices.
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

bool ScriptedPrompts::openUrl(const QUrl &url)
{
    // Recorded whether or not the opening is then reported as successful.
    openedUrls.append(url);
    return openableUrls.contains(url);
}
