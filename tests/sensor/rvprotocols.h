#pragma once

#include "sensor/protocol/safetyprotocol_t05.h"

#include <memory>

class SafetyProtocolCommand_t05;

// The RV protocol object of a version type (0 to 8), as the scanner handle selects it, and
// the reply decoder it installs for that type; null beyond the known types.
std::unique_ptr<SafetyProtocol_t05> makeRvProtocol(int versionType, QObject *parent = nullptr);
std::unique_ptr<SafetyProtocolCommand_t05> makeRvDecoder(int versionType);
// The same for the RVA scanner's version types 1 and 2.
std::unique_ptr<SafetyProtocol_t05> makeRvaProtocol(int versionType, QObject *parent = nullptr);
std::unique_ptr<SafetyProtocolCommand_t05> makeRvaDecoder(int versionType);
