/*
 * Wraps a combo box that lists areas with their comments and passes its index changes on. The
 * comments in m_comments feed both the entry texts and the tool tip, so new comments mean a
 * rebuilt list. Rebuilds block the combo's signals and announce nothing. Combo indices count the
 * leading entries, while areaComment takes area indices.
 */
#include "encoder/areachoice/selectareacombobox.h"

#include "ui_selectareacombobox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QSignalBlocker>

SelectAreaComboBox::SelectAreaComboBox(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SelectAreaComboBox)
{
    ui->setupUi(this);
    ui->selectAreaCombo->view()->setTextElideMode(Qt::ElideRight);
    connect(ui->selectAreaCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SelectAreaComboBox::innerIndexChanged);
}

SelectAreaComboBox::~SelectAreaComboBox() = default;

int SelectAreaComboBox::count() const
{
    return ui->selectAreaCombo->count();
}

int SelectAreaComboBox::currentIndex() const
{
    return ui->selectAreaCombo->currentIndex();
}

QString SelectAreaComboBox::areaComment(int index) const
{
    return index >= 0 && index < m_comments.size() ? m_comments.at(index) : QString();
}

int SelectAreaComboBox::leadingEntries() const
{
    return 0;
}

void SelectAreaComboBox::appendAreaEntries(int count)
{
    for (int i = 0; i < count; ++i) {
        const QString comment = areaComment(i);
        // Index 0 with the comment "Door" reads "Area 1 - Door".
        ui->selectAreaCombo->addItem(
            tr("Area %0%1").arg(i + 1).arg(comment.isEmpty() ? QString() : QStringLiteral(" - ") + comment));
    }
}

void SelectAreaComboBox::setItemCount(int count)
{
    const QSignalBlocker blocker(ui->selectAreaCombo);
    ui->selectAreaCombo->clear();
    appendAreaEntries(count);
    ui->selectAreaCombo->setToolTip(areaComment(0));
}

void SelectAreaComboBox::setCurrentIndex(int index)
{
    // Signals are not blocked here, so a real change is announced through innerIndexChanged.
    ui->selectAreaCombo->setCurrentIndex(index < 0 ? 0 : index);
}

void SelectAreaComboBox::setAreaComments(const QStringList &comments)
{
    if (comments != m_comments)
        updateAreaComments(comments);
}

void SelectAreaComboBox::updateAreaComments(const QStringList &comments)
{
    m_comments = comments;
    const QSignalBlocker blocker(ui->selectAreaCombo);
    const int current = ui->selectAreaCombo->currentIndex();
    // The combo's count includes the leading entries: with one of them, 5 entries mean 4 areas.
    // qMax covers an unfilled list, where 0 - 1 would be negative.
    setItemCount(qMax(0, ui->selectAreaCombo->count() - leadingEntries()));
    // The refill made the first entry current, so the saved index is put back. The tool tip then
    // needs its own refresh, as innerIndexChanged does not run while signals are blocked.
    ui->selectAreaCombo->setCurrentIndex(current);
    refreshToolTip();
}

void SelectAreaComboBox::refreshToolTip()
{
    ui->selectAreaCombo->setToolTip(areaComment(ui->selectAreaCombo->currentIndex() - leadingEntries()));
}

void SelectAreaComboBox::innerIndexChanged(int index)
{
    if (index < 0) {
        index = 0;
        // Without the blocker, the move to entry 0 would enter this slot again and index 0 would
        // be announced twice.
        const QSignalBlocker blocker(ui->selectAreaCombo);
        ui->selectAreaCombo->setCurrentIndex(0);
    }
    refreshToolTip();
    emit currentIndexChanged(index);
}

void SelectAreaComboBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Index changes caused by retranslateUi stay unannounced, and the saved selection is
        // restored.
        const QSignalBlocker blocker(ui->selectAreaCombo);
        const int current = ui->selectAreaCombo->currentIndex();
        ui->retranslateUi(this);
        ui->selectAreaCombo->setCurrentIndex(current);
        refreshToolTip();
    }
}
