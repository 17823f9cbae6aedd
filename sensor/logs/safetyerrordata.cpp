#include "sensor/logs/safetyerrordata.h"

SafetyErrorData::SafetyErrorData()
{
    registerMetaType();
}

SafetyErrorData::SafetyErrorData(const QVector<SafetyErrorItem> &items, const QString &text)
    : m_items(items)
    , m_text(text)
{
    registerMetaType();
}

void SafetyErrorData::registerMetaType()
{
    static const int id = qRegisterMetaType<SafetyErrorData>("SafetyErrorData");
    Q_UNUSED(id)
}

void SafetyErrorData::setItems(const QVector<SafetyErrorItem> &items)
{
    m_items = items;
}

void SafetyErrorData::append(const SafetyErrorItem &item)
{
    m_items.append(item);
}

void SafetyErrorData::setText(const QString &text)
{
    m_text = text;
}
