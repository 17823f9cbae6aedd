/*
 * Fills the dialog's label with a text put together at run time from the application's name and
 * version and the class's own revision and build date, once on construction and again after a
 * language change.
 */
#include "app/dialogs/aboutdialog.h"

#include "ui_aboutdialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->sensorIcon->setPixmap(QPixmap(QStringLiteral(":/sensors/scanner")));
    connect(ui->closeButton, &QToolButton::clicked, this, &QDialog::close);
    composeAboutText();
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

QString AboutDialog::aboutText() const
{
    return ui->aboutLabel->text();
}

void AboutDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi writes the form's own texts again, so the composed text has to be set
        // after it or the label could fall back to the form's.
        composeAboutText();
    }
}

void AboutDialog::composeAboutText()
{
    const QString text = QCoreApplication::applicationName() + QLatin1Char(' ') + tr("by")
        + QStringLiteral(" TAVO Corporation\n") + tr("Version") + QStringLiteral(": ")
        + QCoreApplication::applicationVersion() + tr(" (Rev ") + QLatin1String(revision)
        + QStringLiteral(")\n") + QLatin1String(buildDate) + QLatin1Char('\n');
    ui->aboutLabel->setText(text);
}
