/*
 * Extends the base report with laser-off mode, the 7-segment display and each area's scan skip
 * count. The sensing block and the area table are built anew here, since the extra rows fall
 * between existing ones, while operation mode, response times and log layout still come from
 * shared base helpers.
 */
#include "report/project/safetyprojectreport05_ver2_0.h"

#include "model/areas/areaobject.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"

SafetyProjectReport05_ver2_0::SafetyProjectReport05_ver2_0(QObject *parent)
    : SafetyProjectReport05(parent)
{
}

// Replaces the base version without calling it, so a change to the common rows there must be
// repeated here. A missing laser-off or display record is treated as switched off.
void SafetyProjectReport05_ver2_0::appendSensingRows(PdfTable &table)
{
    const SensingSetting *sensing = sensorSettings()->sensingSetting();
    const LaserOffModeSetting *laserOff = sensorSettings()->laserOffModeSetting();
    const NanoSegDisplaySetting *display = sensorSettings()->nanoSegDisplaySetting();
    appendRow(table, QObject::tr("Sensing settings"), true);
    appendRow(table, QObject::tr("Min detection width"),
              sensing ? m_minDetectionWidthTexts.value(sensing->minimumDetectionWidth()) : QString());
    appendRow(table, QObject::tr("Active areas"), sensing ? QString::number(sensing->activeAreas()) : QString());
    appendRow(table, QObject::tr("Area input delay"),
              sensing ? m_areaInputDelayTexts.value(sensing->areaInputDelay()) : QString());
    appendRow(table, QObject::tr("Laser off mode"), enabledText(laserOff && laserOff->enabled()));
    appendRow(table, QObject::tr("Operation mode"), operationModeText());
    appendRow(table, QObject::tr("7 segment display"), orientationText(display && display->enabled()));
}

// Adds nothing, and the sensing block of this class doesn't call it. A derived report that fills
// it must therefore also override appendSensingRows() to make the call.
void SafetyProjectReport05_ver2_0::appendAuxiliaryOutputRows(PdfTable &table)
{
    Q_UNUSED(table)
}

PdfTable SafetyProjectReport05_ver2_0::areaTable(int index)
{
    PdfTable table;
    appendRow(table, QObject::tr("Area%0").arg(index + 1), true);
    // Same shift as in the base table: index 0 fetches area(1), and a missing area leaves just the
    // heading.
    const QSharedPointer<AreaObject> entry = area(index + 1);
    if (!entry)
        return table;
    appendRow(table, QObject::tr("Area comment"), entry->comment());
    appendRow(table, QObject::tr("Scan skip count"), QString::number(entry->scanSkipCount()));
    appendResponseTimeRows(*entry, table);
    return table;
}

// Reads like the base version, but tr() looks the words up under this class's name. Removing the
// override would move the lookup back to the base class's context.
PdfTable SafetyProjectReport05_ver2_0::detectionLogTable(int index)
{
    const DetectionLogTexts texts{tr("Log"),         tr("Timestamp"),    tr("Area"), tr("Protection1"),
                                  tr("Protection2"), tr("Min distance"), tr("Step")};
    return detectionLogTableWith(index, texts);
}
