/*
 * Supplies what the general command class leaves open: the parameter names, table codes and
 * request texts for this model. Settings go through getParameter and setParameter, tables through
 * the correction data calls, and two state queries are queued directly on the protocol.
 */
#include "owr/commands/owrrvaprodutcommand.h"

// These names are looked up among the ids of the configuration list, so they have to match them
// exactly, letter case included.
const QString OWR_RVAProdutCommand::incompleteName = QStringLiteral("contami_calibration_incomplete");
const QString OWR_RVAProdutCommand::errorValueName = QStringLiteral("contami_error_value");
const QString OWR_RVAProdutCommand::channelSelectName = QStringLiteral("contami_channel_select");
const QString OWR_RVAProdutCommand::daSelectName = QStringLiteral("contami_da_select");
const QString OWR_RVAProdutCommand::averageCountName = QStringLiteral("contami_average_count");

OWR_RVAProdutCommand::OWR_RVAProdutCommand(QObject *parent)
    : OWR_AbstractProdutCommand(parent)
{
}

void OWR_RVAProdutCommand::getMSSetting()
{
    enqueueOnProtocol(QByteArrayLiteral("SR07"));
}

void OWR_RVAProdutCommand::getContamiTable()
{
    // The same code is used by writeContamiTable; the backup table has a code of its own and is
    // only read here.
    readCorrectionData(QByteArrayLiteral("14"));
}

void OWR_RVAProdutCommand::getContamiBackupTable()
{
    readCorrectionData(QByteArrayLiteral("15"));
}

void OWR_RVAProdutCommand::setContamiIncomplete(bool flag)
{
    setParameter(incompleteName, flag ? 1 : 0);
}

void OWR_RVAProdutCommand::getContamiIncompleteFlag()
{
    getParameter(incompleteName);
}

// The low threshold calls are empty for this model: nothing is sent and no signal follows, so a
// caller must not wait for a reply to either.
void OWR_RVAProdutCommand::getContamiLowThreshold()
{
}

void OWR_RVAProdutCommand::setContamiLowThreshold(int value)
{
    Q_UNUSED(value)
}

void OWR_RVAProdutCommand::getContamiHighThreshold()
{
    // The high threshold is kept in the error value parameter, which the setter below writes as
    // well.
    getParameter(errorValueName);
}

void OWR_RVAProdutCommand::setContamiHighThreshold(int value)
{
    setParameter(errorValueName, value);
}

void OWR_RVAProdutCommand::getLockoutState()
{
    enqueueOnProtocol(QByteArrayLiteral("AR00"));
}

void OWR_RVAProdutCommand::setContamiCh(int value)
{
    setParameter(channelSelectName, value);
}

void OWR_RVAProdutCommand::setContamiDa(int value)
{
    setParameter(daSelectName, value);
}

void OWR_RVAProdutCommand::setContamiAverageCount(int value)
{
    setParameter(averageCountName, value);
}

void OWR_RVAProdutCommand::writeContamiTable(QVector<int> datas)
{
    writeCorrectionDatas(QByteArrayLiteral("14"), datas);
}
