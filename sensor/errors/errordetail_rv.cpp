/*
 * Builds the error table in two layers: a general text for every code from 65 to 255, then
 * specific texts laid over it. The order matters, because an insert replaces what the key held
 * before. Every code in that span therefore has a text, and a code that gets no specific one falls
 * back to the internal error. The RVA table starts from this result, so a change here also reaches
 * it for the codes it does not replace.
 */
#include "sensor/errors/errordetail_rv.h"

#include "model/records/sensortypeinformation.h"

ErrorDetail_RV::ErrorDetail_RV(QObject *parent)
    : AbstractErrorDetail(parent)
{
}

int ErrorDetail_RV::sensorModel() const
{
    return SensorTypeInformation::RV;
}

QHash<int, QString> ErrorDetail_RV::errorDetails() const
{
    QHash<int, QString> table;
    // Fills 191 codes. Moved below the other entries, it would overwrite every specific text with
    // the general one.
    setRange(table, 65, 255, joined(tr("Internal system error."), tr("Manufacturer intervention needed.")));

    // From here on entries replace the general text; codes passed over, such as 70 to 85, keep it.
    table.insert(69, joined(tr("Sensor configuration is incomplete."), tr("Reconfigure the sensor.")));
    table.insert(86, joined(tr("Input area is out of range."),
                            tr("Check the active area count settings or the area input signals.")));
    table.insert(87, joined(tr("Normal and inverted area input signals mismatch."), tr("Check the area input signals.")));
    table.insert(89, joined(tr("Area is not accessible with the current area sequence settings."),
                            tr("Check the area sequence settings.")));
    table.insert(91, joined(tr("Encoder velocity exceeds maximum supported velocity."),
                            tr("Check the encoder specification.")));
    table.insert(92, joined(tr("Encoders disparity exceeds the time limit."), tr("Check the encoder and the settings.")));
    table.insert(93, joined(tr("Area is not set for current encoder velocity."), tr("Configure an area for this velocity.")));
    table.insert(94, joined(tr("Selected static input is marked as un-used."), tr("Check the encoder settings.")));
    table.insert(95, joined(tr("Encoder velocity exceeds the maximum defined velocity."), tr("Check the encoder settings.")));
    setRange(table, 96, 99, joined(tr("Motor is unstable."), tr("Check the environment noise level and mounting.")));
    // The MZC table has no entry for this code.
    table.insert(100, joined(tr("Communication error between the master and slave units."),
                             tr("Check the master/slave connection.")));
    // Ends at 110, so 111 keeps the general text.
    setRange(table, 101, 110, joined(tr("Laser error."), tr("Manufacturer intervention needed.")));
    table.insert(112, joined(tr("Interfering signals are detected."),
                             tr("Check the environment and remove the interference source.")));
    table.insert(114, joined(tr("Operating temperature error."), tr("Check the operating temperature specification.")));
    setRange(table, 116, 121, joined(tr("Voltage and current supply error."), tr("Check the power supply specification.")));
    // A cause without a remedy, so the text has no line feed.
    table.insert(124, tr("OSSD current exceeds the specification."));
    // Slave unit n reports under 124 + n, so unit 3 has code 127; 128 is the master's. The text
    // only points to the other unit, whose own code names the actual error.
    table.insert(125, joined(tr("Slave unit 1 is reporting error."), tr("Check the error code on slave unit 1.")));
    table.insert(126, joined(tr("Slave unit 2 is reporting error."), tr("Check the error code on slave unit 2.")));
    table.insert(127, joined(tr("Slave unit 3 is reporting error."), tr("Check the error code on slave unit 3.")));
    table.insert(128, joined(tr("Master unit is reporting error."), tr("Check the error code on master unit.")));
    setRange(table, 132, 133,
             joined(tr("Object is in close range or contamination on the optical window is present."),
                    tr("Remove the object or clean the optical window.")));
    table.insert(134, joined(tr("Mutual interference error."), tr("Change the mounting alignment.")));
    // Two further card errors, for initialization and file content, stand apart at 240 and 241.
    setRange(table, 142, 143, joined(tr("SD card detection error."), tr("Remove the card and try again.")));
    // Joined once because eight codes in three places share it: 149 to 154, 168 and 172.
    const QString ossdDiagnostic = joined(tr("OSSD(s) diagnostic error."), tr("Check the OSSD(s) connection."));
    setRange(table, 149, 154, ossdDiagnostic);
    // Codes 166 to 168 are communication errors in the MZC table; here the first two belong to
    // EDM1 and EDM2 and the third to the OSSD diagnostics.
    table.insert(166, joined(tr("EDM1 error."), tr("Check the controlled machine and signal connection.")));
    table.insert(167, joined(tr("EDM2 error."), tr("Check the controlled machine and signal connection.")));
    table.insert(168, ossdDiagnostic);
    table.insert(169, joined(tr("Reset Input activation exceeds the limit."), tr("Check the controller.")));
    table.insert(170, joined(tr("Distance to the reference object has changed."),
                             tr("Check for sensor's displacement and the absence of reference object.")));
    table.insert(172, ossdDiagnostic);
    // The RVA table turns the first eight of these 16 codes back into internal errors, so a new
    // text here reaches only 185 to 192 there.
    setRange(table, 177, 192, joined(tr("Optical window is contaminated."), tr("Clean the optical window.")));
    table.insert(193, joined(tr("Optical window is removed or contaminated."), tr("Replace or clean the window.")));
    table.insert(206, tr("Optical window calibration is incomplete after replacement."));
    table.insert(207, joined(tr("Device is in factory default state."), tr("Configure the device.")));
    // Codes 231 and 232 keep the general text here; the RVA table adds them to the configuration
    // errors.
    setRange(table, 211, 230, joined(tr("Error related to the device configuration."), tr("Reconfigure the device.")));
    table.insert(240, joined(tr("SD card initialization error."), tr("Remove the card and try again.")));
    // The last specific entry; 242 to 255 keep the general text.
    table.insert(241, joined(tr("SD card file content error."), tr("Check the setting file in the SD card.")));
    return table;
}
