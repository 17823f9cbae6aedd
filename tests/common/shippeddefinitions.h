#pragma once
// The shipped definitions in tests (header only): every model and version the program ships,
// the setting blocks of the version selected, and one of them selected for a test.
#include "model/definitions/pluginsmanager.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>
#include <QtTest/QtTest>

// Every (model, version) pair of the shipped definitions.
inline QList<QPair<int, int>> shippedVersions()
{
    return {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {1, 1}, {2, 1}, {2, 2}};
}

// A row for every shipped definition, in the columns "model" and "version".
inline void addShippedVersionRows()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    for (const auto &pair : shippedVersions())
        QTest::addRow("%d/%d", pair.first, pair.second) << pair.first << pair.second;
}

// The "SettingEditionModel" block of the current version whose "widget_name" is the name;
// empty when there is none.
inline QJsonObject currentEditionBlock(const QString &name)
{
    for (const QJsonValue &element : PluginsManager::instance()->settingEditionModel()) {
        const QJsonObject block = element.toObject();
        if (block.value(QLatin1String("widget_name")).toString() == name)
            return block;
    }
    return QJsonObject();
}

// One shipped definition selected for a test: the profile manager made anew for its model and
// version, and US English the default language (the files give entry titles per language).
// When it goes, also after a failed check, the manager is destroyed and the C locale is the
// default again, so the test's next function starts as the others do.
class ShippedDefinition
{
public:
    ShippedDefinition(int model, int version)
    {
        PluginsManager::destroyInstance();
        PluginsManager::instance()->setModelAndVersion(model, version);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~ShippedDefinition()
    {
        PluginsManager::destroyInstance();
        QLocale::setDefault(QLocale::c());
    }
    ShippedDefinition(const ShippedDefinition &) = delete;
    ShippedDefinition &operator=(const ShippedDefinition &) = delete;
};
