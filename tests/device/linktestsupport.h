#pragma once

#include <QByteArray>
#include <QSignalSpy>

#include <memory>

class ScannerEmulator;

// A running emulator with the basic replies, or null when it cannot listen.
std::unique_ptr<ScannerEmulator> startEmulator();

// The bytes of every dataReceived so far, waiting up to 5 s until there are at least size.
QByteArray receivedBytes(QSignalSpy &dataReceived, int size);

// The info messages of a link as "header:text" lines.
QString loggedLines(const QSignalSpy &info);
