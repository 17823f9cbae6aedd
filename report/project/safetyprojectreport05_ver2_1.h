#pragma once

#include "report/project/safetyprojectreport05_ver2_0.h"

// The report of RV firmware 2.1 and 2.2: the reference monitor's response time.
class SafetyProjectReport05_ver2_1 : public SafetyProjectReport05_ver2_0
{
    Q_OBJECT

public:
    explicit SafetyProjectReport05_ver2_1(QObject *parent = nullptr);

    PdfTable referenceMonitorTable() override;
    QString referenceResponseTimeText(int responseTime) const;
};
