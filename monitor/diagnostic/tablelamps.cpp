/*
 * Loads both lamp pictures together on the first request for either one, then hands out references
 * to the stored copies on later requests.
 */
#include "monitor/diagnostic/tablelamps.h"

#include <QString>

const QPixmap &TableLamps::on() const
{
    load();
    return m_on;
}

const QPixmap &TableLamps::off() const
{
    load();
    return m_off;
}

void TableLamps::load() const
{
    if (m_loaded)
        return;
    m_on = QPixmap(QStringLiteral(":/SensorMonitorWidget/on")).scaledToWidth(32, Qt::FastTransformation);
    m_off = QPixmap(QStringLiteral(":/SensorMonitorWidget/off")).scaledToWidth(32, Qt::FastTransformation);
    m_loaded = true;
}
