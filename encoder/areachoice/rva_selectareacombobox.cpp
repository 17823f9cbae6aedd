/*
 * Puts a "--" entry before the areas and reports it through leadingEntries, which the base class
 * subtracts when it looks up comments.
 */
#include "encoder/areachoice/rva_selectareacombobox.h"

#include "ui_selectareacombobox.h"

#include <QSignalBlocker>

RVA_SelectAreaComboBox::RVA_SelectAreaComboBox(QWidget *parent)
    : SelectAreaComboBox(parent)
{
}

int RVA_SelectAreaComboBox::leadingEntries() const
{
    return 1;
}

void RVA_SelectAreaComboBox::setItemCount(int count)
{
    const QSignalBlocker blocker(ui->selectAreaCombo);
    ui->selectAreaCombo->clear();
    ui->selectAreaCombo->addItem(tr("--"));
    appendAreaEntries(count);
    // "--" is current after the refill and has no area comment to show.
    ui->selectAreaCombo->setToolTip(QString());
}
