/*
 * Holds report rows with one text; two objects are equal when both parts match, row order
 * included.
 */
#include "sensor/logs/safetyerrordata.h"

SafetyErrorData::SafetyErrorData(const QVector<SafetyErrorItem> &items, const QString &text)
    : m_items(items)
    , m_text(text)
{
}

bool SafetyErrorData::operator==(const SafetyErrorData &other) const
{
    return m_items == other.m_items && m_text == other.m_text;
}
