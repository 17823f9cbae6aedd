/*
 * A bare dialog: a model list handed to it changes nothing.
 */
#include "app/dialogs/wireconnectiondialog.h"

WireConnectionDialog::WireConnectionDialog(QWidget *parent)
    : QDialog(parent)
{
}

void WireConnectionDialog::updateSensorModelComboBox(const QJsonObject &)
{
}
