#pragma once

#include "encoder/areachoice/selectareacombobox.h"

// The area chooser of the RVA grid cells: "--" (no area) comes before the areas.
class RVA_SelectAreaComboBox : public SelectAreaComboBox
{
    Q_OBJECT

public:
    explicit RVA_SelectAreaComboBox(QWidget *parent = nullptr);

public slots:
    void setItemCount(int count) override;

protected:
    int leadingEntries() const override;
};
