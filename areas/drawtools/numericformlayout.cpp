/*
 * Lays out the common parts of a numeric form: build() makes the frame and returns the pieces the
 * form fills in, then addField() adds one labelled field at a time to the returned grid. Titles
 * and button text are left to the form, which can set them again when the language changes.
 */
#include "areas/drawtools/numericformlayout.h"

#include <QAbstractSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace NumericFormLayout {

Parts build(QWidget *form)
{
    Parts parts;
    auto *outer = new QVBoxLayout(form);
    parts.groupBox = new QGroupBox(form);
    parts.groupBox->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(parts.groupBox);

    auto *inner = new QVBoxLayout(parts.groupBox);
    parts.grid = new QGridLayout;
    inner->addLayout(parts.grid);
    auto *buttons = new QHBoxLayout;
    // The stretch in front pushes the button to the right edge.
    buttons->addStretch(1);
    parts.okButton = new QPushButton(parts.groupBox);
    parts.okButton->setObjectName(QStringLiteral("okButton"));
    parts.okButton->setDefault(true);
    buttons->addWidget(parts.okButton);
    inner->addLayout(buttons);
    return parts;
}

// Labels and field need no parent beforehand: adding the cell to a grid from build() makes them
// children of the group box. The field takes the spare width of the cell.
QLabel *addField(QGridLayout *grid, int row, int column, const QString &prefix, QAbstractSpinBox *field,
                 const QString &unit, int columnSpan)
{
    auto *cell = new QHBoxLayout;
    auto *prefixLabel = new QLabel(prefix);
    cell->addWidget(prefixLabel);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell->addWidget(field, 1);
    cell->addWidget(new QLabel(unit));
    grid->addLayout(cell, row, column, 1, columnSpan);
    return prefixLabel;
}

} // namespace NumericFormLayout
