#pragma once

#include <QDialog>

namespace Ui {
class AboutDialog;
}

// The application's name, maker, version, revision and build date beside a scanner picture.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *revision = "2663";
    static constexpr const char *buildDate = "2024-11-29";

    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    QString aboutText() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void composeAboutText();

    Ui::AboutDialog *ui;
};
