/*
 * Takes a password of digits in one of two modes and passes it on by signal once its length, and
 * in change mode its repetition, are right. setPasswordMode sets the texts and fields, then exec
 * or open starts an empty entry. OK closes the dialog before checkPassword looks at the entry; a
 * failed check puts a warning in and shows the dialog again, while a good entry leaves through the
 * signal of the current mode. Both fields are filtered on each edit, so other characters do not
 * stay in them.
 */
#include "app/dialogs/passworddialog.h"

#include "ui_passworddialog.h"

#include <QEvent>
#include <QLayout>
#include <QPushButton>

PasswordDialog::PasswordDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PasswordDialog)
{
    ui->setupUi(this);
    // The size from the form, taken before any mode resizes the dialog; fitToMode uses it as the
    // lower limit.
    m_formSize = size();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowStaysOnTopHint);
    ui->warning->hide();
    // Slots run in the order they were connected, so accept closes the dialog first and
    // checkPassword, connected below, may then reopen it. With the two swapped, accept would close
    // the dialog that warnAndReopen had just shown.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &PasswordDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &PasswordDialog::checkPassword);
    connect(ui->password, &QLineEdit::textEdited, this, &PasswordDialog::passwordTextEdit);
    connect(ui->retype, &QLineEdit::textEdited, this, &PasswordDialog::retypeTextEdit);
}

PasswordDialog::~PasswordDialog()
{
    delete ui;
}

void PasswordDialog::setPasswordMode(PasswordMode mode, bool showWarning)
{
    m_mode = mode;
    if (mode == LOGIN) {
        setWindowTitle(tr("Password"));
        ui->explanation->setText(tr("Enter 8 digit password to log-in."));
        ui->label_password->setText(tr("Password"));
        ui->label_retype->hide();
        ui->retype->hide();
        if (showWarning) {
            ui->warning->setText(tr("Password not correct!"));
            ui->warning->show();
        } else {
            ui->warning->hide();
        }
    } else if (mode == CHANGE_PASSWORD) {
        setWindowTitle(tr("Change password"));
        ui->explanation->setText(tr("Key-in the new password, and retype the password to confirm."));
        ui->label_password->setText(tr("New password"));
        ui->label_retype->show();
        ui->retype->show();
        ui->warning->hide();
    } else {
        return;
    }
    fitToMode();
}

void PasswordDialog::fitToMode()
{
    // Each mode opens at the size its own texts and fields need, at least the form's size:
    // a login after a password change does not keep the wider change-password size.
    layout()->invalidate();
    layout()->activate();
    resize(m_formSize.expandedTo(sizeHint()));
}

void PasswordDialog::startEntry()
{
    // Every use starts empty: digits left from an entry that was never confirmed (the link
    // went while the dialog was open) would otherwise be sent in front of the new ones.
    ui->buttonBox->setEnabled(true);
    ui->password->clear();
    ui->retype->clear();
    ui->password->setFocus();
}

int PasswordDialog::exec()
{
    startEntry();
    return QDialog::exec();
}

void PasswordDialog::open()
{
    startEntry();
    // Shown as exec would show it, modal to the whole application.
    QDialog::show();
}

void PasswordDialog::show()
{
    // Undoes the disabling done by checkPassword. Unlike open and exec, this leaves the fields and
    // the focus as they are, which is enough for warnAndReopen because checkPassword has emptied
    // the fields by then.
    ui->buttonBox->setEnabled(true);
    QDialog::show();
}

void PasswordDialog::reject()
{
    // QDialog::reject is not called: hiding is what ends a running exec, and operationCancelled
    // tells the owner that no password will come.
    hide();
    ui->password->clear();
    ui->retype->clear();
    emit operationCancelled();
}

void PasswordDialog::warnAndReopen(const QString &text)
{
    ui->warning->setText(text);
    ui->warning->show();
    show();
}

void PasswordDialog::checkPassword()
{
    // Blocks a second confirmation while this one is handled; startEntry and show enable the
    // buttons again.
    ui->buttonBox->setEnabled(false);
    const int length = ui->password->maxLength();
    const QString password = ui->password->text();
    const QString confirmation = ui->retype->text();
    // Emptied before the checks, which work on the copies taken above, so that after any outcome
    // no digits stay in the fields.
    ui->password->clear();
    ui->retype->clear();

    if (password.isEmpty()) {
        warnAndReopen(tr("Password is empty."));
        return;
    }
    if (password.size() < length) {
        warnAndReopen(tr("Password needs 8 characters."));
        return;
    }
    if (m_mode == CHANGE_PASSWORD) {
        if (confirmation.isEmpty()) {
            warnAndReopen(tr("Password is empty."));
            return;
        }
        if (confirmation.size() < length) {
            warnAndReopen(tr("Password needs 8 characters."));
            return;
        }
        if (password != confirmation) {
            warnAndReopen(tr("Password and confirmation do not match."));
            return;
        }
        emit newPasswordSizeCorrected(password);
    } else if (m_mode == LOGIN) {
        emit passwordSizeCorrected(password);
    }
    ui->warning->hide();
}

void PasswordDialog::keepDigits(QLineEdit *field, const QString &text)
{
    // The cursor moves back one place per dropped character. Typing "a" into "124" after the 2
    // gives "12a4" with the cursor at 3; the field becomes "124" and the cursor 2. This fits
    // because the field held only digits before the edit, so what is dropped was just inserted in
    // front of the cursor.
    int cursor = field->cursorPosition();
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
        else
            --cursor;
    }
    // setText does not emit textEdited, so the filter does not call itself.
    field->setText(digits);
    field->setCursorPosition(cursor);
}

void PasswordDialog::passwordTextEdit(const QString &text)
{
    keepDigits(ui->password, text);
}

void PasswordDialog::retypeTextEdit(const QString &text)
{
    keepDigits(ui->retype, text);
}

void PasswordDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
