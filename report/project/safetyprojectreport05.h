#pragma once

#include "report/project/safetyprojectreport.h"

class InterlockSetting;

// The report of the RV model's firmware before 2.0; every later report class derives from it
// and replaces single sections or hooks.
class SafetyProjectReport05 : public SafetyProjectReport
{
    Q_OBJECT

public:
    explicit SafetyProjectReport05(QObject *parent = nullptr);

    PdfTable applicationInfoTable() override;
    PdfTable generalSettingsTable() override;
    PdfTable functionSettingsTable() override;
    PdfTable interlockTable(int part) override;
    PdfTable edmTable() override;
    PdfTable mutingTable(int part) override;
    PdfTable areaSequenceTable() override;
    PdfTable masterSlaveTable() override;
    PdfTable areaTable(int index) override;
    PdfTable detectionLogTable(int index) override;

    PdfTable encoderInputTable() override;
    PdfTable encoderPatternListTable() override;
    void writePattern(CreatePDF &pdf, int index) override;
    void writeNotUsedPattern(CreatePDF &pdf, int index) override;
    void writeStaticInputPattern(CreatePDF &pdf, int index) override;
    void writeEncoderInputPattern(CreatePDF &pdf, int index) override;

    virtual QString configurationIdNotFullCaption();
    virtual void appendInterlockCommErrorRows(const InterlockSetting *setting, PdfTable &table);
    virtual void appendProductInfoRows(PdfTable &table);
    virtual void appendSensorInfoRows(PdfTable &table);
    virtual void appendEthernetInfoRows(PdfTable &table);
    virtual void appendSensingRows(PdfTable &table);

protected:
    // The translated texts of a detection-log table; each report class translates them in its
    // own context.
    struct DetectionLogTexts
    {
        QString log;
        QString timestamp;
        QString area;
        QString protection1;
        QString protection2;
        QString minDistance;
        QString step;
    };
    PdfTable detectionLogTableWith(int index, const DetectionLogTexts &texts) const;

    // The rows of one protection's interlock, EDM or muting block after its heading.
    void appendInterlockRows(int protection, PdfTable &table);
    void appendEdmRows(int protection, PdfTable &table);
    void appendMutingRows(int protection, const QHash<int, QString> &sequenceTexts, PdfTable &table);
    QString operationModeText() const;
    // "Protection<n> Response time" rows of every enabled protection region of the area.
    void appendResponseTimeRows(const AreaObject &area, PdfTable &table) const;
    // The area text of a 0-based area, "--" for the value that names no area.
    static QString areaText(int area);
    // Whether the unit is a slave of a master/slave set.
    bool isSlaveDevice() const;
    // The number of patterns that both the pattern count and the pattern list cover.
    int printablePatternCount() const;
};
