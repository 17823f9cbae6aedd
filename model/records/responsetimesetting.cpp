/*
 * Holds two response times as plain ints; each setter returns early on an equal value, and
 * otherwise stores first and emits second, so a receiver that calls the getter reads the new
 * number.
 */
#include "model/records/responsetimesetting.h"

ResponseTimeSetting::ResponseTimeSetting(QObject *parent)
    : QObject(parent)
{
}

ResponseTimeSetting::~ResponseTimeSetting() = default;

void ResponseTimeSetting::setSingleResponseTime(int singleResponseTime)
{
    if (m_singleResponseTime == singleResponseTime)
        return;
    m_singleResponseTime = singleResponseTime;
    emit singleResponseTimeChanged(m_singleResponseTime);
}

void ResponseTimeSetting::setDualResponseTime(int dualResponseTime)
{
    if (m_dualResponseTime == dualResponseTime)
        return;
    m_dualResponseTime = dualResponseTime;
    emit dualResponseTimeChanged(m_dualResponseTime);
}
