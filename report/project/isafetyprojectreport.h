/*
 * Declares the contract between a caller that supplies a project's data and the code that lays it
 * out. The setters take pictures, settings, logs and the tables that turn a stored value into its
 * printed text, and generate takes the output file name. The content then comes back section by
 * section, mostly as PdfTable values, while the pattern writers work directly on a CreatePDF.
 * Boolean queries tell which sections apply. Apart from construction and destruction the methods
 * are pure virtual, so a concrete report has to supply them.
 */
#pragma once

#include "report/pdf/pdftable.h"
#include "sensor/logs/detectionlogdata.h"
#include "sensor/logs/safetyerrordata.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AreaObject;
class CreatePDF;

namespace SafetyData {
class SafetySensorSettings;
}

// The PDF report of one project: a configuration with its areas and, for a full report, the
// scanner's error and detection logs. The caller fills it through the setters, calls generate
// once and deletes it.
class ISafetyProjectReport : public QObject
{
    Q_OBJECT

public:
    explicit ISafetyProjectReport(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    ~ISafetyProjectReport() override = default;

    virtual void setLogo(const QPixmap &logo) = 0;
    virtual void setSensorSettings(SafetyData::SafetySensorSettings *settings) = 0;
    virtual void setReferenceImage(const QPixmap &picture) = 0;
    virtual void setAreaImages(const QVector<QPixmap> &pictures) = 0;
    virtual void setRamErrorData(const SafetyErrorData &data) = 0;
    virtual void setFlashErrorData(const SafetyErrorData &data) = 0;
    virtual void setDetectionLogs(const QVector<DetectionLogData> &logs) = 0;
    virtual bool generate(const QString &filename) = 0;
    // The text tables are keyed by the value stored in the settings. SafetyCatProjectReport reads
    // them with QHash::value, so a value without an entry prints as an empty text.
    virtual void setMinDetectionWidthTexts(const QHash<int, QString> &texts) = 0;
    // Beside the configured output values, SafetyCatProjectReport looks up keys 16 and 17 for an
    // interlock and 32 and 33 for muting on a hardware input.
    virtual void setAuxOutputTexts(const QHash<int, QString> &texts) = 0;
    virtual void setAreaInputDelayTexts(const QHash<int, QString> &texts) = 0;
    // The key tells whether the signal uses the hardware input.
    virtual void setEtherCatTexts(const QHash<bool, QString> &texts) = 0;
    virtual void setOperationModeTexts(const QHash<int, QString> &texts) = 0;
    virtual void setStartRestartTexts(const QHash<int, QString> &texts) = 0;
    virtual void setInterlockDelayTexts(const QHash<int, QString> &texts) = 0;
    // SafetyCatProjectReport takes the first table of this list for all protections.
    virtual void setMutingSequenceTexts(const QList<QHash<int, QString>> &texts) = 0;
    virtual void setMutingIntervalTexts(const QHash<int, QString> &texts) = 0;
    virtual void setMaxMutingPeriodTexts(const QHash<int, QString> &texts) = 0;
    virtual void setMaxOverridePeriodTexts(const QHash<int, QString> &texts) = 0;
    virtual void setEnabledTexts(const QHash<bool, QString> &texts) = 0;
    virtual void setOnDelayTexts(const QHash<int, QString> &texts) = 0;
    virtual void setOffDelayTexts(const QHash<int, QString> &texts) = 0;
    virtual void setProjectDataOnly(bool projectDataOnly) = 0;
    virtual void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas) = 0;
    virtual void setProtectionCount(int count) = 0;
    virtual void setEdmOnDelayTexts(const QHash<int, QString> &texts) = 0;
    virtual void setEdmOffDelayTexts(const QHash<int, QString> &texts) = 0;
    virtual void setErrorLogUpdateTime(const QDateTime &time) = 0;
    virtual void setDetectionLogUpdateTime(const QDateTime &time) = 0;

    // The index counts from 0; SafetyCatProjectReport answers one out of range with an empty
    // table.
    virtual PdfTable detectionLogTable(int index) = 0;
    virtual PdfTable ramErrorTable() = 0;
    virtual QString errorLogUpdateTimeText() = 0;
    virtual QString detectionLogUpdateTimeText() = 0;
    virtual PdfTable applicationInfoTable() = 0;
    virtual PdfTable generalSettingsTable() = 0;
    virtual PdfTable functionSettingsTable() = 0;
    // Part 0 is the first table. In SafetyCatProjectReport any other part has rows only while
    // hasSecondInterlockTable is true; otherwise part 0 carries all protections.
    virtual PdfTable interlockTable(int part) = 0;
    virtual bool hasSecondInterlockTable() = 0;
    virtual PdfTable mutingTable(int part) = 0;
    virtual bool hasSecondMutingTable() = 0;
    virtual PdfTable areaSequenceTable() = 0;
    // The index counts from 0 and leaves out the reference area.
    virtual PdfTable areaTable(int index) = 0;
    virtual void writePattern(CreatePDF &pdf, int index) = 0;
    virtual PdfTable encoderPatternListTable() = 0;
    virtual PdfTable masterSlaveTable() = 0;
    virtual PdfTable encoderInputTable() = 0;
    virtual void writeNotUsedPattern(CreatePDF &pdf, int index) = 0;
    virtual void writeStaticInputPattern(CreatePDF &pdf, int index) = 0;
    virtual void writeEncoderInputPattern(CreatePDF &pdf, int index) = 0;
    virtual PdfTable referenceMonitorTable() = 0;
    virtual PdfTable edmTable() = 0;
    virtual bool isEncoderInputSupported() = 0;
    virtual bool isMasterSlaveSupported() = 0;
    virtual bool isEdmSupported() = 0;
    virtual bool isEdmUsed() = 0;
    virtual bool isInterlockUsed() = 0;
    virtual bool isReferenceMonitorUsed() = 0;
    virtual bool isMutingUsed() = 0;
    virtual bool isAreaSequenceUsed() = 0;
    virtual bool isMasterSlaveUsed() = 0;
    virtual bool isEncoderInputUsed() = 0;

    // The product name on the front page; without one (or an empty one) the current model's.
    virtual void setProductName(const QString &name) = 0;
};
