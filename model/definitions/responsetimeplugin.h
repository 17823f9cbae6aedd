#pragma once

#include "model/definitions/pluginloader.h"

#include <QHash>
#include <QJsonArray>
#include <QObject>

// The region parameter models of one firmware version, by response type (plain,
// master/slave condition, rain filter, both) and scan skip count. Each parameter-model
// file is read the first time it is asked for and kept until the next load.
class ResponseTimePlugin : public QObject
{
    Q_OBJECT

public:
    explicit ResponseTimePlugin(QObject *parent = nullptr);

    void load(const QString &folder, const QJsonObject &responseTime);
    QJsonArray data(int scanSkipCount, bool rainFilter);

    void setMasterSlaveEnabled(bool enabled) { m_masterSlaveEnabled = enabled; }
    void setCurrentDevice(int device) { m_currentDevice = device; }
    void setSlaveOutputsUsed(bool used) { m_slaveOutputsUsed = used; }

    // 0 plain, 1 master/slave condition, 2 rain filter, 3 rain filter with the condition.
    int responseType(bool rainFilter) const;

    PluginLoader &loader() { return m_loader; }

private:
    struct Table {
        QHash<int, QString> files;
        QHash<int, QJsonArray> cache;
    };

    QHash<int, Table> m_tables;
    bool m_check60ms = false;
    int m_currentDevice = 0;
    bool m_slaveOutputsUsed = false;
    bool m_masterSlaveEnabled = false;
    PluginLoader m_loader;
};
