#pragma once

#include <QString>

class QAbstractSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The frame every numeric draw form shares: a group box holding a grid of labelled fields and,
// below it, the "Set" button on the right, which is the form's default button.
namespace NumericFormLayout {

struct Parts
{
    QGroupBox *groupBox = nullptr;
    QGridLayout *grid = nullptr;
    QPushButton *okButton = nullptr;
};

Parts build(QWidget *form);
// Puts "prefix" field "unit" into one grid cell (row, column), spanning columnSpan columns.
// Returns the prefix label so that a translatable prefix can be set again.
QLabel *addField(QGridLayout *grid, int row, int column, const QString &prefix, QAbstractSpinBox *field,
                 const QString &unit, int columnSpan = 1);

} // namespace NumericFormLayout
