#pragma once

#include "report/project/isafetyprojectreport.h"

#include <QPointer>
#include <QStringList>

class UdpCommunicationSetting;

// The base of every report class: holds what the report shows, decides which chapters and
// sections appear, numbers them and drives the document. The model-specific classes build the
// section tables.
class SafetyProjectReport : public ISafetyProjectReport
{
    Q_OBJECT

public:
    explicit SafetyProjectReport(QObject *parent = nullptr);
    ~SafetyProjectReport() override;

    void setLogo(const QPixmap &logo) override;
    void setSensorSettings(SafetyData::SafetySensorSettings *settings) override;
    void setReferenceImage(const QPixmap &picture) override;
    void setAreaImages(const QVector<QPixmap> &pictures) override;
    void setRamErrorData(const SafetyErrorData &data) override;
    void setFlashErrorData(const SafetyErrorData &data) override;
    void setDetectionLogs(const QVector<DetectionLogData> &logs) override;
    bool generate(const QString &filename) override;
    void setMinDetectionWidthTexts(const QHash<int, QString> &texts) override;
    void setAuxOutputTexts(const QHash<int, QString> &texts) override;
    void setAreaInputDelayTexts(const QHash<int, QString> &texts) override;
    void setEtherCatTexts(const QHash<bool, QString> &texts) override;
    void setOperationModeTexts(const QHash<int, QString> &texts) override;
    void setStartRestartTexts(const QHash<int, QString> &texts) override;
    void setInterlockDelayTexts(const QHash<int, QString> &texts) override;
    void setMutingSequenceTexts(const QList<QHash<int, QString>> &texts) override;
    void setMutingIntervalTexts(const QHash<int, QString> &texts) override;
    void setMaxMutingPeriodTexts(const QHash<int, QString> &texts) override;
    void setMaxOverridePeriodTexts(const QHash<int, QString> &texts) override;
    void setEnabledTexts(const QHash<bool, QString> &texts) override;
    void setOnDelayTexts(const QHash<int, QString> &texts) override;
    void setOffDelayTexts(const QHash<int, QString> &texts) override;
    void setProjectDataOnly(bool projectDataOnly) override;
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas) override;
    void setProtectionCount(int count) override;
    void setEdmOnDelayTexts(const QHash<int, QString> &texts) override;
    void setEdmOffDelayTexts(const QHash<int, QString> &texts) override;
    void setErrorLogUpdateTime(const QDateTime &time) override;
    void setDetectionLogUpdateTime(const QDateTime &time) override;
    void setProductName(const QString &name) override;
    void setOrientationTexts(const QHash<bool, QString> &texts);
    // The widths whose maximum protection distance is shorter with the rain filter on, with
    // that distance; a region with the rain filter on prints these in place of the others.
    void setRainFilterMinDetectionWidthTexts(const QHash<int, QString> &texts);

    PdfTable ramErrorTable() override;
    QString errorLogUpdateTimeText() override;
    QString detectionLogUpdateTimeText() override;
    bool hasSecondInterlockTable() override;
    bool hasSecondMutingTable() override;
    PdfTable referenceMonitorTable() override;
    bool isEncoderInputSupported() override;
    bool isMasterSlaveSupported() override;
    bool isEdmSupported() override;
    bool isEdmUsed() override;
    bool isInterlockUsed() override;
    bool isReferenceMonitorUsed() override;
    bool isMutingUsed() override;
    bool isAreaSequenceUsed() override;
    bool isMasterSlaveUsed() override;
    bool isEncoderInputUsed() override;

    // Writes the whole document (front page to the last log page) into pdf, without printing.
    void writeDocument(CreatePDF &pdf);

    // The settings the report prints: the caller's, or the placeholder made at construction.
    SafetyData::SafetySensorSettings *sensorSettings() const;

    static void appendRow(PdfTable &table, const QString &cell, bool header = false, int kind = 0);
    static void appendRow(PdfTable &table, const QString &key, const QString &value, bool header = false,
                          int kind = 0);
    static void appendRow(PdfTable &table, const QStringList &cells, bool header = false, int kind = 0);

    QString enabledText(bool value) const;
    QString orientationText(bool value) const;
    static QString onOffText(bool value);
    static QString distanceText(int value, bool invalid);
    static QString deviceText(int index);
    static QString levelText(const int &level);
    static QString udpModeText(const UdpCommunicationSetting &setting);
    static QString udpDataText(int data);

protected:
    // The per-protection enable rule: protection 1, or protection 2 under dual protection.
    bool isDualProtectionEnabled() const;
    bool isInterlockEnabled(int protection) const;
    bool isMutingEnabled(int protection) const;
    bool isEdmEnabled(int protection) const;
    // The error table rule of the base, for any error list.
    static PdfTable errorTable(const SafetyErrorData &data);
    static QString updateTimeText(const QDateTime &time);
    // Area-list entry, null when the list has none.
    QSharedPointer<AreaObject> area(int index) const;
    // For each area picture, the index that areaTable takes for the area it shows.
    QVector<int> picturedAreaIndexes() const;

    SafetyErrorData m_ramErrorData;
    SafetyErrorData m_flashErrorData;
    QDateTime m_errorLogUpdateTime;
    QVector<DetectionLogData> m_detectionLogs;
    QDateTime m_detectionLogUpdateTime;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    SafetyData::SafetySensorSettings *m_defaultSettings = nullptr;
    QVector<QPixmap> m_areaImages;
    QPixmap m_logo;
    QPixmap m_referenceImage;
    QHash<int, QString> m_minDetectionWidthTexts;
    QHash<int, QString> m_rainFilterMinDetectionWidthTexts;
    QHash<int, QString> m_auxOutputTexts;
    QHash<int, QString> m_areaInputDelayTexts;
    QHash<bool, QString> m_etherCatTexts;
    QHash<int, QString> m_operationModeTexts;
    QHash<int, QString> m_startRestartTexts;
    QHash<int, QString> m_interlockDelayTexts;
    QList<QHash<int, QString>> m_mutingSequenceTexts;
    QHash<int, QString> m_mutingIntervalTexts;
    QHash<int, QString> m_maxMutingPeriodTexts;
    QHash<int, QString> m_maxOverridePeriodTexts;
    QHash<bool, QString> m_enabledTexts;
    QHash<bool, QString> m_orientationTexts;
    QHash<int, QString> m_onDelayTexts;
    QHash<int, QString> m_offDelayTexts;
    QHash<int, QString> m_edmOnDelayTexts;
    QHash<int, QString> m_edmOffDelayTexts;
    bool m_projectDataOnly = false;
    QVector<QSharedPointer<AreaObject>> m_areas;
    int m_protectionCount = 1;
    QString m_productName;
};
