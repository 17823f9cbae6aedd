/*
 * Shows an editable table of points and sends the polyline as separate lines. The model does the
 * checking and correcting of typed points; the form passes it the range, empties it on every
 * showing and asks it for the segments when the button is pressed.
 */
#include "areas/drawtools/multilinedrawform.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "areas/canvas/canvascoordinates.h"
#include "areas/drawtools/multilinetablemodel.h"

MultiLineDrawForm::MultiLineDrawForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MultiLineDrawForm"));
    resize(229, 236);
    auto *outer = new QVBoxLayout(this);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(m_groupBox);
    auto *inner = new QVBoxLayout(m_groupBox);
    m_tableView = new QTableView(m_groupBox);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    inner->addWidget(m_tableView);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_okButton = new QPushButton(m_groupBox);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    buttons->addWidget(m_okButton);
    inner->addLayout(buttons);

    m_model = new MultiLineTableModel(m_tableView);
    // The model starts with a range of 0, which would shrink every typed point to the origin and
    // drop it, so the range is set before the table can be edited.
    m_model->setMaxRange(m_maxRange);
    m_tableView->setModel(m_model);

    connect(m_okButton, &QPushButton::clicked, this, &MultiLineDrawForm::okButtonClicked);
    retranslate();
}

MultiLineDrawForm::~MultiLineDrawForm() = default;

// The model empties its table whenever it is given a range, so returning early on an unchanged one
// also keeps the typed rows.
void MultiLineDrawForm::setMaxRange(int range)
{
    if (range == m_maxRange)
        return;
    m_maxRange = range;
    m_model->setMaxRange(range);
}

// The model stays owned by the table view.
MultiLineTableModel *MultiLineDrawForm::model() const
{
    return m_model;
}

void MultiLineDrawForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MultiLineDrawForm::showEvent(QShowEvent *event)
{
    m_model->reset();
    QWidget::showEvent(event);
}

// Three filled rows give two signals. With fewer than two filled rows nothing is sent, but the
// form still closes.
void MultiLineDrawForm::okButtonClicked()
{
    const QVector<QLineF> segments = m_model->lines();
    for (const QLineF &segment : segments)
        emit lineReady(userToScene(segment.p1()), userToScene(segment.p2()));
    close();
}

void MultiLineDrawForm::retranslate()
{
    m_groupBox->setTitle(tr("Muti-Line Numeric Input"));
    m_okButton->setText(tr("Set"));
}
