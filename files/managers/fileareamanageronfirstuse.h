#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QVector>

#include <optional>

class AreaObject;
class FileAreaManager;
class QObject;

// A page's file manager, made on first use: its project managers cost more than most of a
// page, and only a report or a caller asks for it. Until then the areas and the protection
// count given to it are kept, and the manager is made with them; once it is made they reach
// it at once.
class FileAreaManagerOnFirstUse
{
public:
    // The manager is made a child of parent; without a parent it is deleted with this.
    explicit FileAreaManagerOnFirstUse(QObject *parent = nullptr);
    ~FileAreaManagerOnFirstUse();
    FileAreaManagerOnFirstUse(const FileAreaManagerOnFirstUse &) = delete;
    FileAreaManagerOnFirstUse &operator=(const FileAreaManagerOnFirstUse &) = delete;

    // Made at the first call; null once a manager made earlier has been deleted.
    FileAreaManager *manager() const;
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setProtectionCount(int count);

private:
    QObject *m_parent;
    mutable QPointer<FileAreaManager> m_manager;
    mutable bool m_made = false;
    std::optional<QVector<QSharedPointer<AreaObject>>> m_areas;
    std::optional<int> m_protectionCount;
};
