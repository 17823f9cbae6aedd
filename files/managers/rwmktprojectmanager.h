#pragma once

#include "files/managers/rwmkprojectmanager.h"

// SD-card files (rwmkt) in either layout: a first line that reads "[MadeByNewApp]" marks the
// current layout. Always saved in the current layout, after that line.
class RwmktProjectManager : public RwmkProjectManager
{
    Q_OBJECT

public:
    // The longest first line looked at: a longer one is no marker.
    enum { MaxMarkerLineLength = 256 };

    explicit RwmktProjectManager(QObject *parent = nullptr);
    ~RwmktProjectManager() override;

    QString description() const override;
    QString suffix() const override;
    OperationError load(const QString &fileName, quint64 *unsupportedErrors) override;
    OperationError save(const QString &fileName, bool remoteAreas) override;

    // Whether the file's first line, descrambled, trimmed and in any letter case, is the marker.
    // False, with opened false, when the file cannot be opened.
    static bool startsWithMarker(const QString &fileName, bool *opened);
};
