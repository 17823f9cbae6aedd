#pragma once

#include "files/managers/rwmprojectmanager.h"

// Template projects (tpl): a project file under another suffix.
class TplProjectManager : public RwmProjectManager
{
    Q_OBJECT

public:
    explicit TplProjectManager(QObject *parent = nullptr);
    ~TplProjectManager() override;

    QString description() const override;
    QString suffix() const override;
};
