/*
 * Shows a Designer form at exactly the size its owner hands to setCornerSize, and renews the
 * form's texts whenever a language change event arrives.
 */
#include "encoder/grid/angularspeedtablecornerwidget.h"

#include "ui_angularspeedtablecornerwidget.h"

#include <QEvent>

AngularSpeedTableCornerWidget::AngularSpeedTableCornerWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AngularSpeedTableCornerWidget)
{
    ui->setupUi(this);
}

AngularSpeedTableCornerWidget::~AngularSpeedTableCornerWidget() = default;

void AngularSpeedTableCornerWidget::setCornerSize(int width, int height)
{
    // Equal minimum and maximum leave no layout room to resize it.
    setMinimumSize(width, height);
    setMaximumSize(width, height);
}

void AngularSpeedTableCornerWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
