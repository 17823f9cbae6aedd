#include "model/definitions/unsupportsettingmanager.h"

#include "model/definitions/abstractcheckunsupportsettings.h"

namespace {

UnSupportSettingManager::CheckerFactory &checkerFactory()
{
    static UnSupportSettingManager::CheckerFactory factory;
    return factory;
}

} // namespace

void UnSupportSettingManager::setCheckerFactory(CheckerFactory factory)
{
    checkerFactory() = std::move(factory);
}

UnSupportSettingManager::UnSupportSettingManager(QObject *parent)
    : QObject(parent)
{
    createChecker();
}

UnSupportSettingManager::~UnSupportSettingManager() = default;

void UnSupportSettingManager::setModelAndVersion(int &model, int &version)
{
    // The checker is kept only for the pair it was made for. What a checker reports is no key:
    // the low-cost classes report the version type of their full-cost sibling, and keeping one
    // for the full-cost firmware would reset that firmware's Ethernet settings.
    if (model == m_model && version == m_version)
        return;
    m_model = model;
    m_version = version;
    createChecker();
}

AbstractCheckUnSupportSettings *UnSupportSettingManager::checker() const
{
    return m_checker;
}

void UnSupportSettingManager::createChecker()
{
    delete m_checker;
    const CheckerFactory &factory = checkerFactory();
    m_checker = factory ? factory(m_model, m_version, this) : nullptr;
}
