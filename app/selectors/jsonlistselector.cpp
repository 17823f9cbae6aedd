/*
 * Fills a combo box from JSON objects and maps between its rows and their integer values. The
 * activated signal fires only on a user's choice, so valueSelected stays silent when setEntries or
 * selectValue changes the row.
 */
#include "app/selectors/jsonlistselector.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QSignalBlocker>

JsonListSelector::JsonListSelector(QWidget *parent)
    : QWidget(parent)
    , m_combo(new QComboBox(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_combo);
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_combo, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        emit valueSelected(m_combo->itemData(index).toInt());
    });
}

void JsonListSelector::setEntries(const QJsonArray &entries)
{
    const QSignalBlocker blocker(m_combo);
    m_combo->clear();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        // Entries without a numeric value are left out, since toInt would turn them into 0. In a
        // filled list the first entry becomes current.
        if (!object.value(QStringLiteral("value")).isDouble())
            continue;
        m_combo->addItem(object.value(QStringLiteral("title")).toString(),
                         object.value(QStringLiteral("value")).toInt());
    }
}

int JsonListSelector::currentValue() const
{
    // Without a row the item data is invalid and would read as 0, a possible value.
    return m_combo->currentIndex() < 0 ? -1 : m_combo->currentData().toInt();
}

void JsonListSelector::selectValue(int value)
{
    const int index = m_combo->findData(value);
    if (index >= 0) {
        const QSignalBlocker blocker(m_combo);
        m_combo->setCurrentIndex(index);
    }
}
