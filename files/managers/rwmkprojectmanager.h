#pragma once

#include "files/managers/projectmanager.h"

#include <memory>

class SafetyProjectFile05;
class old_SafetyProjectFile05;

// Project files of the previous layout (rwmk), opened only. The active areas follow the areas
// read.
class RwmkProjectManager : public ProjectManager
{
    Q_OBJECT

public:
    explicit RwmkProjectManager(QObject *parent = nullptr);
    ~RwmkProjectManager() override;

    QString description() const override;
    QString suffix() const override;
    OperationError load(const QString &fileName, quint64 *unsupportedErrors) override;

protected:
    old_SafetyProjectFile05 &previousLayoutFile() { return *m_previousFile; }
    SafetyProjectFile05 &currentLayoutFile() { return *m_currentFile; }

private:
    std::unique_ptr<old_SafetyProjectFile05> m_previousFile;
    std::unique_ptr<SafetyProjectFile05> m_currentFile;
};
