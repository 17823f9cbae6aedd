/*
 * Takes the finished RV table and replaces the codes that differ for this model. The RV table
 * already covers every code from 65 to 255, so the entries here change texts but add no keys.
 * Texts kept from it are translated in the RV class's context, those written here in this class's
 * own.
 */
#include "sensor/errors/errordetail_rva.h"

#include "model/records/sensortypeinformation.h"

ErrorDetail_RVA::ErrorDetail_RVA(QObject *parent)
    : ErrorDetail_RV(parent)
{
}

int ErrorDetail_RVA::sensorModel() const
{
    return SensorTypeInformation::RVA;
}

QHash<int, QString> ErrorDetail_RVA::errorDetails() const
{
    // The class name is needed: an unqualified call would reach this override again and recurse
    // without end. The call must also come first, since the entries below replace its texts.
    QHash<int, QString> table = ErrorDetail_RV::errorDetails();
    const QString internal = joined(tr("Internal system error."), tr("Manufacturer intervention needed."));

    table.insert(79, tr("Encoder is unstable, please check the noise or the connection state of the encoder."));
    // The same wording as code 92, which stays in the table from RV.
    table.insert(80, joined(tr("Encoders disparity exceeds the time limit."), tr("Check the encoder and the settings.")));
    // Codes 146 to 148, 158 to 164 and 171 are internal errors in the RV table too; set here, they
    // take the translation from this class's context.
    setRange(table, 146, 148, internal);
    setRange(table, 158, 164, internal);
    table.insert(171, internal);
    // Takes back the first half of the RV range for window contamination: 177 to 184 become
    // internal errors, 185 to 192 keep the RV text.
    setRange(table, 177, 184, internal);
    // Codes 199 to 205 are plain internal errors in the RV table. Their texts here hold cause and
    // remedy, or the cause alone, without a line feed.
    table.insert(199, tr("Area input mode differs between master and slave. Please match the settings."));
    table.insert(200, tr("Multuple masters are detected in the system, please check the configuration of all devices."));
    table.insert(201, tr("Operation mode setting is different on master and slave, please check the device configuration."));
    table.insert(202, tr("Area count setting is different on master and slave, please check the device configuration."));
    table.insert(203, tr("Encoder input settingis different on master and slave, please check the device configuration."));
    table.insert(204, tr("Input E usage setting is different on master and slave, please check the device configuration."));
    table.insert(205, tr("Encoder pattern setting is different on master and slave, please check the device configuration"));
    // Extends the RV range of configuration errors, 211 to 230, by two codes; 233 to 239 stay
    // internal.
    setRange(table, 231, 232, joined(tr("Error related to the device configuration."), tr("Reconfigure the device.")));
    return table;
}
