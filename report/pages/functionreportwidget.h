/*
 * Declares a page whose state falls into three groups: widgets it shows, setting records it reads,
 * and flags for what appears. The widgets are held through QPointer, which turns null by itself
 * when a widget is destroyed. The records are raw pointers with no such guard, so their lifetime
 * rests on the host. Public setters take whole settings or single records, and private update
 * methods, one or more per section, match the tables.
 */
#pragma once

#include "model/records/sensortypeinformation.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QScrollArea>

// These types appear below only behind pointers, so naming them is enough here. Code that calls
// into them or deletes them needs their full definitions.
class AreaSequenceSetting;
class AuxiliarySetting;
class EDMSetting;
class FunctionReportEncoderWidget;
class InterlockSetting;
class LaserOffModeSetting;
class MasterSlaveSetting;
class MutingSetting;
class NanoSegDisplaySetting;
class QGroupBox;
class ReferenceMonitorSetting;
class ReportTableView;
class SensingSetting;
class UdpCommunicationSetting;
namespace SafetyData {
class SafetySensorSettings;
}

// The read-only functions view of a configuration: sensing, UDP, EDM, reference monitor,
// interlock, muting, area sequence, master/slave and encoder settings as titled tables in a
// scrolling column, every code turned into words and units. The page keeps raw pointers to the
// records its host passes, never owns or writes them, and reads them again on every refresh.
class FunctionReportWidget : public QScrollArea
{
    Q_OBJECT

public:
    // Protection boxes per section.
    enum { ProtectionBoxCount = 5 };

    explicit FunctionReportWidget(QWidget *parent = nullptr);
    ~FunctionReportWidget() override;

    void applyProfile(const QJsonObject &profile);
    void setVersionType(const int &versionType, const SensorTypeInformation::SensorModel &model);
    void refresh();

public slots:
    // The object must outlive its use here, or be replaced before it is deleted, because a raw
    // pointer gives no sign that its target has gone.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setSensing(SafetyData::SafetySensorSettings *settings);
    void set7Segment(NanoSegDisplaySetting *nanoSeg);
    void setUdpInfo(UdpCommunicationSetting *udp);
    void setReference(ReferenceMonitorSetting *reference);
    void setAreaSequence(AreaSequenceSetting *sequence);
    void setEncoder();
    void setAreaCount(int count);
    void setProtectionCount(int count);
    void setProtectionCountToTableCount(int count, const QString &objectName);

signals:
    void languageChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    QGroupBox *addSection(const char *objectName);
    ReportTableView *addTable(QGroupBox *box);
    // The hash comes in by non-const reference, so one helper can fill any of the three members of
    // this type: the EDM, interlock and muting tables.
    void addProtectionBoxes(QGroupBox *section, QHash<int, QPointer<ReportTableView>> &tables);
    void retranslateBoxes();

    void updateSensingTable();
    void updateDisplayRow();
    void updateUdpTable();
    void updateReferenceTable();
    void updateMasterSlaveTable();
    void updateAreaSequenceTable();
    void updateEdmTables();
    void updateInterlockTables();
    void updateMutingTables();
    void updateInterlockSignalSources();
    void updateMutingSignalSources();
    void updateEdmTable(const EDMSetting *edm, int index);
    void updateInterlockTable(const InterlockSetting *interlock, int index);
    void updateMutingTable(const MutingSetting *muting, int index);

    QString auxiliaryOutputText(int value, int output) const;
    QString sensingTitle(int key) const;

    QPointer<ReportTableView> m_sensingTable;
    // Starts at -1, which no real count can equal, so even a first count of 0 differs from it.
    int m_areaCount = -1;
    QPointer<ReportTableView> m_udpTable;
    QPointer<QGroupBox> m_udpBox;
    // Keyed by int. Reading a missing key with value() gives a null QPointer, while operator[] on
    // a non-const hash inserts an empty entry.
    QHash<int, QPointer<ReportTableView>> m_edmTables;
    QPointer<QGroupBox> m_edmBox;
    QPointer<ReportTableView> m_referenceTable;
    QPointer<ReportTableView> m_areaSequenceTable;
    QPointer<ReportTableView> m_masterSlaveTable;
    QHash<int, QPointer<ReportTableView>> m_interlockTables;
    QHash<int, QPointer<ReportTableView>> m_mutingTables;
    QList<QPointer<QGroupBox>> m_sectionBoxes;
    QList<QPointer<QGroupBox>> m_protectionBoxes;

    SafetyData::SafetySensorSettings *m_settings = nullptr;
    UdpCommunicationSetting *m_udp = nullptr;
    SensingSetting *m_sensing = nullptr;
    // These lists hold bare pointers: clearing a list deletes no record, and deleting a record
    // leaves a dangling entry behind.
    QList<InterlockSetting *> m_interlocks;
    QList<EDMSetting *> m_edms;
    QList<MutingSetting *> m_mutings;
    AuxiliarySetting *m_auxiliary = nullptr;
    LaserOffModeSetting *m_laserOff = nullptr;
    MasterSlaveSetting *m_masterSlave = nullptr;
    AreaSequenceSetting *m_areaSequence = nullptr;
    ReferenceMonitorSetting *m_reference = nullptr;
    // The page's own records, shown until the host passes its own and standing in for any the
    // host's settings lack.
    SafetyData::SafetySensorSettings *m_ownSettings = nullptr;

    QPointer<FunctionReportEncoderWidget> m_encoderWidget;
    bool m_displayUpsideDown = false;
    // A plain int, although setVersionType takes the model as a SensorModel.
    int m_model = -1;
    int m_versionType = -1;

    // These values hold from construction until something assigns the flags: detection width,
    // display upside, operation mode and EDM start as true, the rest as false.
    bool m_isMinDetectionWidthVisible = true;
    bool m_isDisplayUpSideVisible = true;
    bool m_isOperationModeVisible = true;
    bool m_isLaserOffModeVisible = false;
    bool m_isAuxiliaryOutputVisible = false;
    bool m_isUseHWInput = false;
    bool m_isEdmSettingVisible = true;
    bool m_isUdpSettingVisible = false;
    bool m_isInterlockMsCommVisible = false;
    bool m_isContamiWarningVisible = false;
    bool m_isRVCompatibleModeVisible = false;
    bool m_isInputModeTypeVisible = false;
};
