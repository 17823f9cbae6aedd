#pragma once

#include "settings/shared/uiprompts.h"

#include <QList>
#include <functional>
#include <QStringList>
#include <QUrl>

// Prompts for every folder's tests (header only): records every message box and desktop hand-over and answers them from
// queued answers instead of showing anything. Installs itself for its lifetime.
class ScriptedPrompts : public UiPrompts
{
public:
    struct Message {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QString informativeText = QString();
        QMessageBox::StandardButtons buttons = QMessageBox::NoButton;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // False for a box shown without the close button of its title bar.
        bool closeButton = true;
        // The style sheet of a styled box (in a fixed-size frame); empty for every other box.
        QString styleSheet = QString();
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    QMessageBox::StandardButton informativeMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                   const QString &text, const QString &informativeText,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton) override;
    QMessageBox::StandardButton warningWithoutCloseButton(QWidget *parent, const QString &title,
                                                          const QString &text) override;
    QMessageBox::StandardButton styledCritical(QWidget *parent, const QString &title, const QString &text,
                                               const QString &styleSheet) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                         QString *selectedFilter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                         QString *selectedFilter) override;
    QString existingFolder(QWidget *parent, const QString &caption, const QString &folder) override;
    bool openUrl(const QUrl &url) override;
    QColor color(QWidget *parent, const QColor &initial, const QString &title) override;

    // Answers in order; an unscripted message box answers its default button (Ok without one).
    QList<QMessageBox::StandardButton> buttonAnswers;
    QStringList fileAnswers;
    // Runs when a file dialog would show, before it answers.
    std::function<void()> onFileDialog;
    // Runs when a message box would show, once it is recorded and before it answers.
    std::function<void()> onMessage;
    // URLs the desktop accepts; every other URL is refused.
    QList<QUrl> openableUrls;

    // Colours picked in order; an unscripted colour dialog is cancelled (invalid colour).
    QList<QColor> colorAnswers;
    struct ColorRequest {
        QColor initial;
        QString title;
    };
    QList<ColorRequest> colorRequests;

    QList<Message> messages;
    QList<QUrl> openedUrls;

    // The texts of the message boxes shown, in order.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &shown : messages)
            texts << shown.text;
        return texts;
    }
};

inline ScriptedPrompts::ScriptedPrompts()
{
    UiPrompts::setInstance(this);
}

inline ScriptedPrompts::~ScriptedPrompts()
{
    UiPrompts::setInstance(nullptr);
}

inline QMessageBox::StandardButton ScriptedPrompts::message(QWidget *, QMessageBox::Icon icon, const QString &title,
                                                     const QString &text, QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    return informativeMessage(nullptr, icon, title, text, QString(), buttons, defaultButton);
}

inline QMessageBox::StandardButton ScriptedPrompts::informativeMessage(QWidget *, QMessageBox::Icon icon,
                                                                const QString &title, const QString &text,
                                                                const QString &informativeText,
                                                                QMessageBox::StandardButtons buttons,
                                                                QMessageBox::StandardButton defaultButton)
{
    messages.append({icon, title, text, informativeText, buttons, defaultButton});
    if (onMessage)
        onMessage();
    if (!buttonAnswers.isEmpty())
        return buttonAnswers.takeFirst();
    return defaultButton == QMessageBox::NoButton ? QMessageBox::Ok : defaultButton;
}

inline QMessageBox::StandardButton ScriptedPrompts::warningWithoutCloseButton(QWidget *, const QString &title,
                                                                              const QString &text)
{
    messages.append({QMessageBox::Warning, title, text, QString(), QMessageBox::Ok, QMessageBox::NoButton, false});
    if (onMessage)
        onMessage();
    if (!buttonAnswers.isEmpty())
        return buttonAnswers.takeFirst();
    return QMessageBox::Ok;
}

inline QMessageBox::StandardButton ScriptedPrompts::styledCritical(QWidget *, const QString &title,
                                                                   const QString &text, const QString &styleSheet)
{
    messages.append({QMessageBox::Critical, title, text, QString(), QMessageBox::Ok, QMessageBox::NoButton, true,
                     styleSheet});
    if (onMessage)
        onMessage();
    if (!buttonAnswers.isEmpty())
        return buttonAnswers.takeFirst();
    return QMessageBox::Ok;
}

inline QString ScriptedPrompts::openFileName(QWidget *, const QString &, const QString &, const QString &, QString *)
{
    if (onFileDialog)
        onFileDialog();
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

inline QString ScriptedPrompts::saveFileName(QWidget *, const QString &, const QString &, const QString &, QString *)
{
    if (onFileDialog)
        onFileDialog();
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

inline QString ScriptedPrompts::existingFolder(QWidget *, const QString &, const QString &)
{
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

inline bool ScriptedPrompts::openUrl(const QUrl &url)
{
    openedUrls.append(url);
    return openableUrls.contains(url);
}

inline QColor ScriptedPrompts::color(QWidget *, const QColor &initial, const QString &title)
{
    colorRequests.append({initial, title});
    return colorAnswers.isEmpty() ? QColor() : colorAnswers.takeFirst();
}
