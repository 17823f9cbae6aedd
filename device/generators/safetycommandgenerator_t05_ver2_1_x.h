#pragma once

#include "device/generators/safetycommandgenerator_t05_v02.h"

// Request generator of RV firmware 2.1.X: the extended functions carry the response time of
// the reference monitoring.
class SafetyCommandGenerator_t05_Ver2_1_X : public SafetyCommandGenerator_t05_v02
{
    Q_OBJECT

public:
    explicit SafetyCommandGenerator_t05_Ver2_1_X(QObject *parent = nullptr);

    QByteArray extendedFunctionsCommand(Settings *settings, const RequestAreaList &areas, bool readBack) override;
};
