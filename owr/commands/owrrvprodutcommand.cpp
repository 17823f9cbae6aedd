/*
 * Translates the common contamination commands into the protocol codes and parameter names of
 * model type 0. Each slot hands one request to the base class and returns nothing, so a result can
 * only arrive later and by another path.
 */
#include "owr/commands/owrrvprodutcommand.h"

OWR_RVProdutCommand::OWR_RVProdutCommand(QObject *parent)
    : OWR_AbstractProdutCommand(parent)
{
}

void OWR_RVProdutCommand::getMSSetting()
{
    enqueueOnProtocol(QByteArrayLiteral("SR07"));
}

void OWR_RVProdutCommand::getContamiTable()
{
    readCorrectionData(QByteArrayLiteral("10"));
}

// Sends nothing for this model type, so a caller must not wait for a table in answer to this call.
void OWR_RVProdutCommand::getContamiBackupTable()
{
}

void OWR_RVProdutCommand::setContamiIncomplete(bool flag)
{
    // The flag is stored as 1 or 0 in the same parameter that getContamiIncompleteFlag reads, so
    // the two names must change together.
    setParameter(QStringLiteral("s_reserved_02"), flag ? 1 : 0);
}

void OWR_RVProdutCommand::getContamiIncompleteFlag()
{
    getParameter(QStringLiteral("s_reserved_02"));
}

void OWR_RVProdutCommand::getContamiLowThreshold()
{
    getParameter(QStringLiteral("reserved_1"));
}

void OWR_RVProdutCommand::setContamiLowThreshold(int value)
{
    setParameter(QStringLiteral("reserved_1"), value);
}

void OWR_RVProdutCommand::getContamiHighThreshold()
{
    getParameter(QStringLiteral("reserved_2"));
}

void OWR_RVProdutCommand::setContamiHighThreshold(int value)
{
    setParameter(QStringLiteral("reserved_2"), value);
}

void OWR_RVProdutCommand::getLockoutState()
{
    enqueueOnProtocol(QByteArrayLiteral("AR00"));
}

void OWR_RVProdutCommand::setContamiCh(int value)
{
    setParameter(QStringLiteral("reserved_4"), value);
}

void OWR_RVProdutCommand::setContamiDa(int value)
{
    setParameter(QStringLiteral("reserved_5"), value);
}

void OWR_RVProdutCommand::setContamiAverageCount(int value)
{
    setParameter(QStringLiteral("reserved_3"), value);
}

void OWR_RVProdutCommand::writeContamiTable(QVector<int> datas)
{
    // Uses the code that getContamiTable reads, which lets a caller read back what it wrote.
    writeCorrectionDatas(QByteArrayLiteral("10"), datas);
}
