/*
 * Makes the history queue type known to Qt once, however often it is called.
 */
#include "monitor/diagnostic/iotablerow.h"

void IOTableRow::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<QQueue<bool>>("QQueue<bool>");
        return true;
    }();
    Q_UNUSED(registered)
}
