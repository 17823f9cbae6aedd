#include "owr/opticalwindowreplacementwidget.h"

OpticalWindowReplacementWidget::OpticalWindowReplacementWidget(QWidget *parent)
    : QDialog(parent)
{
}
