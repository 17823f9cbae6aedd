/*
 * Builds the error texts of one scanner model as a new hash on each call. The codes run in
 * ascending order, as single entries and ranges that do not overlap, so here no entry replaces
 * another. Codes left out, such as 100, 125, 128 and 176, have no key at all, and a lookup must
 * allow for that. Texts needed in several places are joined once and reused.
 */
#include "sensor/errors/errordetail_mzc.h"

#include "model/records/sensortypeinformation.h"

ErrorDetail_MZC::ErrorDetail_MZC(QObject *parent)
    : AbstractErrorDetail(parent)
{
}

int ErrorDetail_MZC::sensorModel() const
{
    // Replaces the base class's -1, so that the table can be matched to its scanner model.
    return SensorTypeInformation::MZC;
}

QHash<int, QString> ErrorDetail_MZC::errorDetails() const
{
    QHash<int, QString> table;
    // Translated at the time of the call, so a table built after a change of language has the new
    // texts, while one built earlier keeps the old.
    const QString internal = joined(tr("Internal system error."), tr("Manufacturer intervention needed."));
    const QString communication = joined(tr("Communication error."),
                                         tr("Check the connection line with the master controller."));

    // Keys are the scanner's error number plus 64, so 65 to 68 stand for error numbers 1 to 4.
    setRange(table, 65, 68, internal);
    table.insert(69, joined(tr("Sensor configuration is incomplete."), tr("Reconfigure the sensor.")));
    setRange(table, 70, 84, internal);
    // Both codes share this text here; in the RV table only 86 has it and 85 is an internal error.
    setRange(table, 85, 86,
             joined(tr("Input area is out of range."),
                    tr("Check the active area count settings or the area input signals.")));
    table.insert(87, joined(tr("Normal and inverted area input signals mismatch."), tr("Check the area input signals.")));
    table.insert(88, internal);
    table.insert(89, joined(tr("Area is not accessible with the current area sequence settings."),
                            tr("Check the area sequence settings.")));
    table.insert(90, internal);
    table.insert(91, joined(tr("Encoder velocity exceeds maximum supported velocity."),
                            tr("Check the encoder specification.")));
    table.insert(92, joined(tr("Encoders disparity exceeds the time limit."), tr("Check the encoder and the settings.")));
    table.insert(93, joined(tr("Area is not set for current encoder velocity."), tr("Configure an area for this velocity.")));
    table.insert(94, joined(tr("Selected static input is marked as un-used."), tr("Check the encoder settings.")));
    table.insert(95, joined(tr("Encoder velocity exceeds the maximum defined velocity."), tr("Check the encoder settings.")));
    setRange(table, 96, 99, joined(tr("Motor is unstable."), tr("Check the environment noise level and mounting.")));
    // Code 100 before this range has no entry. Laser errors end at 107 here but at 110 in the RV
    // table, so the ranges cannot be copied from one to the other.
    setRange(table, 101, 107, joined(tr("Laser error."), tr("Manufacturer intervention needed.")));
    setRange(table, 108, 111, internal);
    table.insert(112, joined(tr("Interfering signals are detected."),
                             tr("Check the environment and remove the interference source.")));
    table.insert(113, internal);
    table.insert(114, joined(tr("Operating temperature error."), tr("Check the operating temperature specification.")));
    table.insert(115, internal);
    setRange(table, 116, 121, joined(tr("Voltage and current supply error."), tr("Check the power supply specification.")));
    setRange(table, 122, 124, internal);
    // Codes 126 and 127 concern reset inputs here, while the RV table uses them for slave units 2
    // and 3. The same code can thus mean different things on different models.
    table.insert(126, joined(tr("Sensor reset input error."), tr("Check the reset input signal.")));
    table.insert(127, joined(tr("Communication reset input error."), tr("Check the reset input signal.")));
    setRange(table, 129, 131, internal);
    setRange(table, 132, 133,
             joined(tr("Object is in close range or contamination on the optical window is present."),
                    tr("Remove the object or clean the optical window.")));
    table.insert(134, joined(tr("Mutual interference error."), tr("Change the mounting alignment.")));
    // Covers 31 codes in one go; a special text for one of them must be inserted after this line
    // or it is overwritten.
    setRange(table, 135, 165, internal);
    // Communication errors resume at 171, after two codes with texts of their own.
    setRange(table, 166, 168, communication);
    table.insert(169, joined(tr("Reset Input activation exceeds the limit."), tr("Check the controller.")));
    table.insert(170, joined(tr("Distance to the reference object has changed."),
                             tr("Check for sensor's displacement and the absence of reference object.")));
    setRange(table, 171, 173, communication);
    setRange(table, 174, 175, internal);
    // All 16 codes from 177 to 192 show the same text; 176 has none.
    setRange(table, 177, 192, joined(tr("Optical window is contaminated."), tr("Clean the optical window.")));
    table.insert(193, joined(tr("Optical window is removed or contaminated."), tr("Replace or clean the window.")));
    setRange(table, 194, 205, internal);
    // This text has no remedy and so no line feed. Code that splits cause from remedy must cope
    // with a single part.
    table.insert(206, tr("Optical window calibration is incomplete after replacement."));
    table.insert(207, joined(tr("Device is in factory default state."), tr("Configure the device.")));
    setRange(table, 208, 210, internal);
    setRange(table, 211, 230, joined(tr("Error related to the device configuration."), tr("Reconfigure the device.")));
    // The last range: codes from 240 up have no entry in this table.
    setRange(table, 231, 239, internal);
    return table;
}
