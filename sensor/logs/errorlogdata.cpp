/*
 * Keeps error lists by key with the time of their read, and registers the type on first
 * construction. Setting a key again replaces its list.
 */
#include "sensor/logs/errorlogdata.h"

ErrorLogData::ErrorLogData()
{
    registerMetaType();
}

void ErrorLogData::registerMetaType()
{
    static const int id = qRegisterMetaType<ErrorLogData>("ErrorLogData");
    Q_UNUSED(id)
}

QVector<ErrorLogData::ErrorLog> ErrorLogData::errorList(int key) const
{
    return m_errorLists.value(key);
}

void ErrorLogData::setErrorList(int key, const QVector<ErrorLog> &list)
{
    m_errorLists.insert(key, list);
}

void ErrorLogData::setUpdateTime(const QDateTime &time)
{
    m_updateTime = time;
}
