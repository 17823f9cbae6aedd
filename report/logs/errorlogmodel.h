#pragma once

#include "sensor/logs/errorlogdata.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QVector>

// One of the scanner's error lists as a table: hexadecimal code, explanation and, when the
// scanner gives ages, the time stamp. An empty list shows one centred "No Errors" row.
class ErrorLogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ErrorLogModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public slots:
    void setUpdateTime(QDateTime time);
    void setErrorDetails(QHash<int, QString> errorDetails);
    void setErrorLists(QVector<ErrorLogData::ErrorLog> errorLists);
    void clear();

private:
    QVector<ErrorLogData::ErrorLog> m_errorLists;
    QHash<int, QString> m_errorDetails;
    QDateTime m_updateTime;
    bool m_hasTimestamp = false;
};
