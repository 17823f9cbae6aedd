#pragma once

#include "model/records/sensortypeinformation.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QJsonObject>
#include <QPointer>

class AreaTableModel;
class FunctionItem;

namespace SafetyData {
class SafetySensorSettings;
}

// The tree of the configuration active in the connected scanner: sensing settings, safety
// functions and the response times of the regions of the area in use. Rebuilt from a settings
// record and the scanner's (remote) areas whenever the page asks; it never edits either. Every
// rebuild is one model reset, so no view keeps an index into a node that is gone.
class FunctionModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum FunctionListColums { FunctionName = 0, FunctionValue = 1, ColumnCount = 2 };
    Q_ENUM(FunctionListColums)
    enum FunctionListRows {
        Sensings = 0,
        ReferenceMonitors = 1,
        Interlocks = 2,
        Muinngs = 3,
        AreaSequences = 4,
        EncoderInputs = 5,
        ResponseTimes = 6,
        RowCount = 7
    };
    Q_ENUM(FunctionListRows)

    explicit FunctionModel(QObject *parent = nullptr);
    ~FunctionModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setVersionType(int versionType, SensorTypeInformation::SensorModel model);
    void setVisibleFlags(const QJsonObject &object);
    bool isItemVisible(const QString &key) const;

    int areaId() const { return m_areaId; }
    int maxProtectionCount() const { return m_maxProtectionCount; }
    int versionType() const { return m_versionType; }
    int sensorModel() const { return m_sensorModel; }
    SafetyData::SafetySensorSettings *sensorSettings() const;
    FunctionItem *rootItem() const { return m_rootItem; }

    // Value texts of the tree's rows.
    static QString enabledText(bool enabled);
    static QString minDetectionWidthText(int index);
    static QString areaInputDelayText(int index);
    static QString contaminationWarningText(int level);
    static QString auxiliaryOutputText(int kind, bool reset, bool muting, int output);
    static QString currentDeviceText(int device);
    QString responseTimeText(int delayCount) const;

public slots:
    void clear();
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setArea(int areaId);
    void setAreaModel(AreaTableModel *model);
    void updateModel();

signals:
    void responseTimeUpdated();

private:
    class Reset;
    void rebuildTree();
    void rebuildAreaDetails();
    void appendGroupRow(FunctionItem *parent, const QString &name, int kind);
    static void dropChildren(FunctionItem *item);

    QPointer<SafetyData::SafetySensorSettings> m_currentSettings;
    SafetyData::SafetySensorSettings *m_ownSettings;
    FunctionItem *m_rootItem;
    int m_maxProtectionCount = 0;
    QPointer<AreaTableModel> m_areaModel;
    int m_areaId = -1;
    int m_versionType = -1;
    int m_sensorModel = -1;
    QHash<QString, bool> m_visibleFlags;
    int m_resetDepth = 0;
    bool m_responseTimePending = false;
};
