#include "monitor/diagnostic/encoderdiagnosticoncewidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace {

// The box's height when its lines are short: the panel stacks the groups tightly.
constexpr int compactHeight = 75;

} // namespace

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
    m_groupBox->setMaximumHeight(compactHeight);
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
    fitHeight();
}

void EncoderDiagnosticOnceWidget::fitHeight()
{
    // A velocity takes two lines; in a script with tall lines (Chinese, Japanese), or in a
    // large font, the compact height would cut the titles and values. The layouts are asked
    // afresh: a text set just now has not yet reached the sizes they keep.
    for (QWidget *cell : m_cells) {
        if (!cell)
            return;
        cell->layout()->invalidate();
        cell->updateGeometry();
    }
    m_groupBox->layout()->invalidate();
    const int needed = m_groupBox->sizeHint().height();
    m_groupBox->setMaximumHeight(qMax(compactHeight, needed));
    // Grown, the box keeps that height: the panel does not squeeze it back.
    m_groupBox->setMinimumHeight(needed > compactHeight ? needed : 0);
}

void EncoderDiagnosticOnceWidget::setTitle(const QString &title)
{
    m_groupBox->setTitle(title);
    fitHeight();
}

QString EncoderDiagnosticOnceWidget::title() const
{
    return m_groupBox->title();
}

void EncoderDiagnosticOnceWidget::setItemTitle(int cell, const QString &title)
{
    if (cell < 0 || cell >= CellCount || m_titles[cell]->text() == title)
        return;
    m_titles[cell]->setText(title);
    fitHeight();
}

void EncoderDiagnosticOnceWidget::setItemValue(int cell, const QString &value)
{
    // Each record of the scanner writes every cell, most with the text they show already.
    if (cell < 0 || cell >= CellCount || m_values[cell]->text() == value)
        return;
    m_values[cell]->setText(value);
    fitHeight();
}

void EncoderDiagnosticOnceWidget::setItemVisible(int cell, bool visible)
{
    if (cell < 0 || cell >= CellCount)
        return;
    m_cells[cell]->setVisible(visible);
    fitHeight();
}

QString EncoderDiagnosticOnceWidget::itemTitle(int cell) const
{
    return cell >= 0 && cell < CellCount ? m_titles[cell]->text() : QString();
}

QString EncoderDiagnosticOnceWidget::itemValue(int cell) const
{
    return cell >= 0 && cell < CellCount ? m_values[cell]->text() : QString();
}
