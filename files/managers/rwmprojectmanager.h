/*
 * Ties the shared load and save sequences to a single owned file object, which subclasses inherit
 * along with both operations.
 */
#pragma once

#include "files/managers/projectmanager.h"

#include <memory>

class SafetyProjectFile05;

// Project files (rwm) in the current layout.
class RwmProjectManager : public ProjectManager
{
    Q_OBJECT

public:
    explicit RwmProjectManager(QObject *parent = nullptr);
    ~RwmProjectManager() override;

    QString description() const override;
    QString suffix() const override;
    OperationError load(const QString &fileName, quint64 *unsupportedErrors) override;
    OperationError save(const QString &fileName, bool remoteAreas) override;

protected:
    // The manager keeps ownership; the reference is valid only as long as the manager lives.
    SafetyProjectFile05 &projectFile() { return *m_projectFile; }

private:
    std::unique_ptr<SafetyProjectFile05> m_projectFile;
};
