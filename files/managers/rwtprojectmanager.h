#pragma once

#include "files/managers/rwmprojectmanager.h"

// SD-card and FoE transfer files (rwt): a project file under another suffix.
class RwtProjectManager : public RwmProjectManager
{
    Q_OBJECT

public:
    explicit RwtProjectManager(QObject *parent = nullptr);
    ~RwtProjectManager() override;

    // "FoE File" for the MZC model, "SD card File" otherwise.
    QString description() const override;
    QString suffix() const override;
};
