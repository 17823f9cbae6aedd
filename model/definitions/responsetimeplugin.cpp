/*
 * Turns the "Times" entries of a response time description into tables of file paths, then serves
 * the models from those files on demand. load() only builds paths and drops what was cached; no
 * file is opened there. data() picks a table through responseType(), which joins the rain filter
 * argument to the master/slave state held in the setters' fields, and reads a file only when the
 * cache has no entry for it.
 */
#include "model/definitions/responsetimeplugin.h"

#include <QJsonValue>

ResponseTimePlugin::ResponseTimePlugin(QObject *parent)
    : QObject(parent)
{
}

void ResponseTimePlugin::load(const QString &folder, const QJsonObject &responseTime)
{
    const QJsonArray times = responseTime.value(QStringLiteral("Times")).toArray();
    m_tables.clear();
    // Declared outside the loop on purpose: an entry without "ResponseType" takes the type of the
    // entry before it, or 0 at the start.
    int type = 0;
    for (const QJsonValue &timeValue : times) {
        const QJsonObject time = timeValue.toObject();
        if (time.contains(QStringLiteral("ResponseType")))
            type = time.value(QStringLiteral("ResponseType")).toInt();
        Table table;
        const QJsonArray files = time.value(QStringLiteral("Files")).toArray();
        for (const QJsonValue &fileValue : files) {
            const QJsonObject file = fileValue.toObject();
            // A count that is missing or no whole number becomes -1, and the file is then left
            // out.
            const int skip = file.value(QStringLiteral("skipCount")).toInt(-1);
            const QJsonValue name = file.value(QStringLiteral("skipCountFile"));
            const QString path = name.isUndefined()
                ? QString()
                : folder + QLatin1Char('/') + name.toString() + QStringLiteral(".set");
            if (skip != -1 && !path.isEmpty())
                table.files.insert(skip, path);
        }
        m_tables.insert(type, table);
    }
    m_check60ms = responseTime.value(QStringLiteral("MS60msCheck")).toBool(false);
}

int ResponseTimePlugin::responseType(bool rainFilter) const
{
    const int base = rainFilter ? 2 : 0;
    // With master/slave and the 60 ms check on, device 2 with unused slave outputs meets the
    // condition, so the rain filter gives 2 + 1 = 3; device 0 gives 2.
    const bool condition = m_masterSlaveEnabled
        && (!m_check60ms || (m_currentDevice > 0 && !m_slaveOutputsUsed));
    return condition ? base + 1 : base;
}

QJsonArray ResponseTimePlugin::data(int scanSkipCount, bool rainFilter)
{
    const int type = responseType(rainFilter);
    const auto table = m_tables.constFind(type);
    if (table == m_tables.constEnd() || !table->files.contains(scanSkipCount))
        return QJsonArray();
    const auto cached = table->cache.constFind(scanSkipCount);
    if (cached != table->cache.constEnd())
        return *cached;

    const QString path = table->files.value(scanSkipCount);
    const QJsonArray model = m_loader.load(path).value(QStringLiteral("Data")).toArray();
    // Reading lets events run, and a handler may have loaded other tables meanwhile.
    const auto current = m_tables.find(type);
    // The table is looked up again because a reload invalidates the earlier iterator. If the path
    // no longer matches, the model is still returned but not cached.
    if (current != m_tables.end() && current->files.value(scanSkipCount) == path)
        current->cache.insert(scanSkipCount, model);
    return model;
}
