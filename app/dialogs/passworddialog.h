#pragma once

#include <QDialog>
#include <QSize>

class QLineEdit;

namespace Ui {
class PasswordDialog;
}

// Asks for the scanner's 8-digit device password, to log in or to set a new one. It checks
// only the form of the entry; the scanner decides whether it is right.
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    enum PasswordMode { LOGIN = 0, CHANGE_PASSWORD = 1 };

    explicit PasswordDialog(QWidget *parent = nullptr);
    ~PasswordDialog() override;

    void setPasswordMode(PasswordMode mode, bool showWarning);
    PasswordMode passwordMode() const { return m_mode; }

public slots:
    int exec() override;
    // Runs the dialog as exec does, empty and with the focus on the password, but returns at once.
    void open() override;
    void show();

signals:
    void passwordSizeCorrected(QString password);
    void newPasswordSizeCorrected(QString newPassword);
    void operationCancelled();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void reject() override;
    void checkPassword();
    void passwordTextEdit(const QString &text);
    void retypeTextEdit(const QString &text);

private:
    static void keepDigits(QLineEdit *field, const QString &text);
    void startEntry();
    void warnAndReopen(const QString &text);
    void fitToMode();

    Ui::PasswordDialog *ui;
    PasswordMode m_mode = LOGIN;
    QSize m_formSize;
};
