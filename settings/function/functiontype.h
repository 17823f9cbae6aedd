#pragma once

#include <QFlags>

// Function entries of the Function step; an entry's bit is 1 shifted left by its page index.
namespace FunctionType {

enum FuncType {
    Sensing = 0x01,
    EDM = 0x02,
    Interlock = 0x04,
    ReferenceMonitor = 0x08,
    Muting = 0x10,
    AreaSequence = 0x20,
    MasterSlave = 0x40,
    EncoderInput = 0x80,
};
Q_DECLARE_FLAGS(FuncTypes, FuncType)

} // namespace FunctionType

Q_DECLARE_OPERATORS_FOR_FLAGS(FunctionType::FuncTypes)
