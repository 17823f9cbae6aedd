/*
 * Puts a fixed prefix label in front of a line edit and passes the field's text and signals
 * through, so its user can treat the pair as one input.
 */
#include "workflow/transmit/serialnumberwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

SerialNumberWidget::SerialNumberWidget(QWidget *parent)
    : QWidget(parent)
{
    m_lineEdit = new QLineEdit(this);
    m_label = new QLabel(QStringLiteral(" H"), this);
    m_label->setMargin(0);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label, 0);
    layout->addWidget(m_lineEdit, 1);
    // textEdited comes only from user input, while textChanged also follows setText().
    connect(m_lineEdit, &QLineEdit::textEdited, this, &SerialNumberWidget::textEdited);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &SerialNumberWidget::textChanged);
}

SerialNumberWidget::~SerialNumberWidget()
{
    delete m_lineEdit;
}

QString SerialNumberWidget::text() const
{
    return m_lineEdit->text();
}

bool SerialNumberWidget::isLabelVisible() const
{
    // isHidden() reflects the label's own setting, even while the parent is not on screen;
    // isVisible() would be false then.
    return !m_label->isHidden();
}

void SerialNumberWidget::setText(QString arg)
{
    m_lineEdit->setText(arg);
}

void SerialNumberWidget::setMaxLength(int length)
{
    m_lineEdit->setMaxLength(length);
}

void SerialNumberWidget::setLabelVisible(bool visible)
{
    m_label->setVisible(visible);
}
