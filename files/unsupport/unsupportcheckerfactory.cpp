/*
 * Maps a sensor model and version type to a new checker, with a fallback for unknown versions of
 * each known model. The checker is handed the given parent, which deletes it by the Qt object
 * rules; with a null parent the caller owns it.
 */
#include "files/unsupport/unsupportcheckerfactory.h"

#include "files/unsupport/unsupport_krm_05_mzc.h"
#include "files/unsupport/unsupport_krm_05_rv.h"
#include "files/unsupport/unsupport_mzc_10x.h"
#include "files/unsupport/unsupport_rv_100.h"
#include "files/unsupport/unsupport_rv_10x.h"
#include "files/unsupport/unsupport_rv_20x.h"
#include "files/unsupport/unsupport_rv_21x.h"
#include "files/unsupport/unsupport_rv_22x.h"
#include "files/unsupport/unsupport_rv_23x.h"
#include "files/unsupport/unsupport_rv_23x_lowcost.h"
#include "files/unsupport/unsupport_rv_24x.h"
#include "files/unsupport/unsupport_rv_24x_lowcost.h"
#include "files/unsupport/unsupport_rva_10x.h"
#include "files/unsupport/unsupport_rva_11x.h"
#include "model/definitions/unsupportsettingmanager.h"

namespace {

AbstractCheckUnSupportSettings *createRvChecker(int versionType, QObject *parent)
{
    switch (versionType) {
    case 0:
        return new UnSupport_RV_100(parent);
    case 1:
        return new UnSupport_RV_10X(parent);
    case 2:
        return new UnSupport_RV_20X(parent);
    case 3:
        return new UnSupport_RV_21X(parent);
    case 4:
        return new UnSupport_RV_22X(parent);
    case 5:
        return new UnSupport_RV_23X(parent);
    case 6:
        // This class reports version type 5, so the 6 cannot be read back from the checker.
        return new UnSupport_RV_23X_LowCost(parent);
    case 7:
        return new UnSupport_RV_24X(parent);
    case 8:
        return new UnSupport_RV_24X_LowCost(parent);
    default:
        // An unknown RV version gets the same checks as type 0, the ones that accept the least.
        return new UnSupport_KRM_05_RV(parent);
    }
}

} // namespace

AbstractCheckUnSupportSettings *UnSupportCheckerFactory::create(int model, int versionType, QObject *parent)
{
    switch (model) {
    case 0:
        return createRvChecker(versionType, parent);
    case 1:
        if (versionType == 1)
            return new UnSupport_MZC_10X(parent);
        return new UnSupport_KRM_05_MZC(parent);
    case 2:
        if (versionType == 2)
            return new UnSupport_RVA_11X(parent);
        // Serves every RVA version type except 2, yet reports 1 for all of them.
        return new UnSupport_RVA_10X(parent);
    default:
        // Callers have to expect null here.
        return nullptr;
    }
}

void UnSupportCheckerFactory::install()
{
    // The function is static, so no factory object has to stay alive.
    UnSupportSettingManager::setCheckerFactory(&UnSupportCheckerFactory::create);
}
