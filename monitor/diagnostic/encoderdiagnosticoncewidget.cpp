#include "monitor/diagnostic/encoderdiagnosticoncewidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

EncoderDiagnosticOnceWidget::EncoderDiagnosticOnceWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EncoderDiagnosticOnceWidget"));
    resize(182, 69);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_groupBox = new QGroupBox(QStringLiteral("Item"), this);
    m_groupBox->setObjectName(QStringLiteral("ItemGroupBox"));
    m_groupBox->setMaximumHeight(75);
    layout->addWidget(m_groupBox);
    auto *cells = new QHBoxLayout(m_groupBox);
    cells->setSpacing(6);
    cells->setContentsMargins(9, 0, 9, 6);
    for (int i = 0; i < CellCount; ++i) {
        const QString n = QString::number(i + 1);
        auto *cell = new QWidget(m_groupBox);
        cell->setObjectName(QStringLiteral("Item%1Widget").arg(n));
        cell->setMinimumHeight(40);
        auto *column = new QVBoxLayout(cell);
        column->setObjectName(QStringLiteral("verticalLayout%1").arg(i + 2));
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);
        auto *title = new QLabel(QStringLiteral("Item%1").arg(n), cell);
        title->setObjectName(QStringLiteral("Item%1TitleLabel").arg(n));
        QFont font = title->font();
        font.setPointSize(9);
        font.setBold(true);
        title->setFont(font);
        // A grey ground painted as a style sheet would paint it, without a style sheet's
        // polish for each of the many titles.
        QPalette ground = title->palette();
        ground.setColor(QPalette::Window, QColor(220, 220, 220));
        title->setPalette(ground);
        title->setAutoFillBackground(true);
        title->setFrameShape(QFrame::NoFrame);
        title->setAlignment(Qt::AlignCenter);
        auto *value = new QLabel(cell);
        value->setObjectName(QStringLiteral("Item%1ValueLabel").arg(n));
        value->setAlignment(Qt::AlignCenter);
        column->addWidget(title);
        column->addWidget(value);
        cells->addWidget(cell);
        m_cells[i] = cell;
        m_titles[i] = title;
        m_values[i] = value;
    }
}

void EncoderDiagnosticOnceWidget::setTitle(const QString &title)
{
    m_groupBox->setTitle(title);
}

QString EncoderDiagnosticOnceWidget::title() const
{
    return m_groupBox->title();
}

void EncoderDiagnosticOnceWidget::setItemTitle(int cell, const QString &title)
{
    if (cell >= 0 && cell < CellCount)
        m_titles[cell]->setText(title);
}

void EncoderDiagnosticOnceWidget::setItemValue(int cell, const QString &value)
{
    if (cell >= 0 && cell < CellCount)
        m_values[cell]->setText(value);
}

void EncoderDiagnosticOnceWidget::setItemVisible(int cell, bool visible)
{
    if (cell >= 0 && cell < CellCount)
        m_cells[cell]->setVisible(visible);
}

QString EncoderDiagnosticOnceWidget::itemTitle(int cell) const
{
    return cell >= 0 && cell < CellCount ? m_titles[cell]->text() : QString();
}

QString EncoderDiagnosticOnceWidget::itemValue(int cell) const
{
    return cell >= 0 && cell < CellCount ? m_values[cell]->text() : QString();
}
