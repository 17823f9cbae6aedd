/*
 * Reads the definition files of one folder into a sorted list of JSON objects and serves them as
 * table cells. The list is filled once, in the constructor, and does not change afterwards, so row
 * numbers stay fixed for the model's lifetime and no reset or insert signals are needed. Cells are
 * looked up by key on each call to data(), where a missing key gives 0, an empty text or false.
 */
#include "app/startup/sensorprofilemodel.h"

#include "model/definitions/configurationreader.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>

SensorProfileModel::SensorProfileModel(const QString &revision, QObject *parent)
    : SensorProfileModel(revision, QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"), parent)
{
}

SensorProfileModel::SensorProfileModel(const QString &revision, const QString &folder, QObject *parent)
    : QAbstractTableModel(parent)
    , m_revision(revision)
    , m_profiles(loadProfiles(folder))
{
}

int SensorProfileModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_profiles.size();
}

int SensorProfileModel::columnCount(const QModelIndex &parent) const
{
    // LastColumn is one past the last real column, so its value 5 is the count of columns 0 to 4.
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(LastColumn);
}

QVariant SensorProfileModel::data(const QModelIndex &index, int role) const
{
    // Must come before m_profiles is indexed. A column past the last one passes here and ends in
    // the default branch below.
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= m_profiles.size())
        return QVariant();
    const QJsonObject &profile = m_profiles.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case OrderColumn:
            return QString::number(profile.value(QStringLiteral("order")).toInt(0));
        case ProductColumn:
            return profile.value(QStringLiteral("title")).toString();
        case VersionColumn:
            return profile.value(QStringLiteral("version")).toString();
        case MinVersionColumn:
            return profile.value(QStringLiteral("min_revision")).toInt(0);
        case SupportedColumn:
            return profile.value(QStringLiteral("supported")).toBool(false) ? tr("Available") : tr("Import");
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // With revision "120" a profile that needs 130 turns yellow and one that needs 120 does
        // not. A revision text that is not a plain integer converts to 0, and then any positive
        // requirement is marked.
        if (profile.value(QStringLiteral("min_revision")).toInt(0) > m_revision.toInt())
            return QBrush(Qt::yellow, Qt::SolidPattern);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant SensorProfileModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    switch (section) {
    case OrderColumn:
        return tr("Order");
    case ProductColumn:
        return tr("Product");
    case VersionColumn:
        return tr("Version");
    case MinVersionColumn:
        return tr("Min Ver");
    case SupportedColumn:
        return tr("Supported");
    default:
        return QVariant();
    }
}

QVector<QJsonObject> SensorProfileModel::loadProfiles(const QString &folder)
{
    QVector<QJsonObject> profiles;
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral("*.") + definitionFileSuffix()},
                                                    QDir::Files, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        QJsonObject profile = readJsonFile(entry.absoluteFilePath());
        // A file without this key, or one read as an empty object, gets no row.
        if (!profile.contains(QStringLiteral("product")))
            continue;
        // The bare name without its folder; it replaces a "filename" value the file itself may
        // hold.
        profile.insert(QStringLiteral("filename"), entry.fileName());
        profiles.append(profile);
    }
    std::sort(profiles.begin(), profiles.end(), &SensorProfileModel::profileLessThan);
    return profiles;
}

// Order decides first, then the title: order 1 "Z" comes before order 2 "A". A missing order
// counts as 0 and so precedes the positive ones. Titles compare by character code, so "Z" precedes
// "a". std::sort needs this to stay a strict ordering: equal profiles must give false both ways.
bool SensorProfileModel::profileLessThan(const QJsonObject &a, const QJsonObject &b)
{
    const int orderA = a.value(QStringLiteral("order")).toInt(0);
    const int orderB = b.value(QStringLiteral("order")).toInt(0);
    if (orderA != orderB)
        return orderA < orderB;
    return a.value(QStringLiteral("title")).toString() < b.value(QStringLiteral("title")).toString();
}
