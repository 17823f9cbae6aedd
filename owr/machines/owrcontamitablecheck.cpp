/*
 * Compares a written contamination table with its read-back and logs both sides with the result.
 */
#include "owr/machines/owrcontamitablecheck.h"

#include "owr/replacement/owrlogsmanager.h"

namespace OwrContamiTable {

bool verifyReadBack(const QVector<int> &written, const QVector<int> &read)
{
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeIntVector(QStringLiteral("m_writeContamiTableValue"), written);
    logs->writeIntVector(QStringLiteral("m_readContamiTableValue "), read);
    // Vector equality includes the length, so an empty or short read-back fails against a full
    // table.
    const bool isResult = read == written;
    logs->writeBool(QStringLiteral("isResult"), isResult);
    return isResult;
}

} // namespace OwrContamiTable
