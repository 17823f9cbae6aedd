#pragma once

#include <QAbstractTableModel>
#include <QJsonObject>
#include <QVector>

// The read-only table of the product profiles in the plugins folder: order, title, firmware
// version, the application revision each needs and whether it is supported.
class SensorProfileModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum ParametersColumn {
        OrderColumn = 0,
        ProductColumn = 1,
        VersionColumn = 2,
        MinVersionColumn = 3,
        SupportedColumn = 4,
        LastColumn = 5
    };

    // Loads the profiles of the plugins folder beside the executable.
    explicit SensorProfileModel(const QString &revision, QObject *parent = nullptr);
    // Loads the profiles of the folder given.
    SensorProfileModel(const QString &revision, const QString &folder, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QVector<QJsonObject> loadProfiles(const QString &folder);
    static bool profileLessThan(const QJsonObject &a, const QJsonObject &b);

private:
    QString m_revision;
    QVector<QJsonObject> m_profiles;
};
