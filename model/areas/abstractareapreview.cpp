/*
 * Keeps one factory for the whole program and creates thumbnails through it, or returns null while
 * none is installed.
 */
#include "model/areas/abstractareapreview.h"

namespace {

AbstractAreaPreview::Factory &installedFactory()
{
    // Built on first use, so a factory can be installed even during static initialisation.
    static AbstractAreaPreview::Factory factory;
    return factory;
}

} // namespace

AbstractAreaPreview::~AbstractAreaPreview() = default;

void AbstractAreaPreview::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}

bool AbstractAreaPreview::hasFactory()
{
    return bool(installedFactory());
}

QSharedPointer<AbstractAreaPreview> AbstractAreaPreview::create(const QSharedPointer<AreaObject> &area)
{
    const Factory &factory = installedFactory();
    if (!factory)
        return {};
    // The shared pointer takes ownership of the raw object the factory returns.
    return QSharedPointer<AbstractAreaPreview>(factory(area));
}
