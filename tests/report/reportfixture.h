#pragma once

#include "model/areas/areaobject.h"
#include "report/pdf/pdftable.h"
#include "sensor/logs/detectionlogdata.h"

#include <QJsonObject>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class AbstractRegionFactory;
class SafetyProjectReport;

// What the report tests hand a report: the value-text tables as the PDF manager builds them
// (English), real areas and detection-log entries, and a row notation to compare tables by.
namespace ReportFixture {

// Gives the report every value-text table of the PDF manager, in English.
void setValueTexts(SafetyProjectReport &report, int model = 0);

// An enabled detection area with the given protection regions, each with its on and off delay.
QSharedPointer<AreaObject> makeArea(AbstractRegionFactory *factory, int id, const QString &comment,
                                    int regions, int onDelay, int offDelay,
                                    SensorTypeInformation::SensorModel model = SensorTypeInformation::RV);

DetectionLogData logEntry(int area, const QHash<int, bool> &outputs, const QHash<int, int> &distances,
                          const QHash<int, int> &steps, qint64 age, const QDateTime &readTime);

// "H text" for a header of kind 0, "G text" for one that opens a block, cells joined by " | ",
// and " (closes)" after an ordinary row of kind 2.
QStringList rowTexts(const PdfTable &table);

// The English catalogue of the build, installed for the lifetime of the object.
class EnglishCatalogue
{
public:
    EnglishCatalogue();
    ~EnglishCatalogue();
    bool isLoaded() const;

private:
    struct Private;
    Private *d;
};

// The profile the shipped definitions give one report page ("generalmodel", "functionmodel",
// ...) for a model and firmware; the definitions go back to the model and firmware they had
// when the object goes. Empty when the definitions hold none.
class ShippedReportProfile
{
public:
    ShippedReportProfile(int model, int version, const QString &page);
    ~ShippedReportProfile();
    ShippedReportProfile(const ShippedReportProfile &) = delete;
    ShippedReportProfile &operator=(const ShippedReportProfile &) = delete;

    const QJsonObject &profile() const { return m_profile; }

private:
    int m_previousModel;
    int m_previousVersion;
    QJsonObject m_profile;
};

} // namespace ReportFixture
