#pragma once

#include <QObject>

// Base of the rows of an area table; it adds nothing but its own meta-object.
class AbstractAreaTableItem : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};
