/*
 * Anchors construction and destruction of the factory interface; creating regions is left to
 * subclasses.
 */
#include "model/regions/abstractregionfactory.h"

AbstractRegionFactory::AbstractRegionFactory(QObject *parent)
    : QObject(parent)
{
}

AbstractRegionFactory::~AbstractRegionFactory() = default;
