/*
 * Gives link tests an emulator started with its basic replies and turns recorded signals into
 * plain bytes or text to compare.
 */
#include "linktestsupport.h"

#include "testwaits.h"

#include "scanneremulator.h"

#include <QStringList>
#include <QTest>

std::unique_ptr<ScannerEmulator> startEmulator()
{
    auto emulator = std::make_unique<ScannerEmulator>();
    emulator->installBasicHandlers();
    if (!emulator->start())
        return nullptr;
    return emulator;
}

QByteArray receivedBytes(QSignalSpy &dataReceived, int size)
{
    // collected may run many times during the wait, so it clears bytes first; otherwise earlier
    // chunks would be counted twice. On a time-out the bytes that did come are returned.
    QByteArray bytes;
    auto collected = [&]() {
        bytes.clear();
        for (const QList<QVariant> &args : dataReceived)
            bytes += args.at(0).toByteArray();
        return bytes.size() >= size;
    };
    (void)QTest::qWaitFor(collected, TestWaits::eventMs);
    return bytes;
}

QString loggedLines(const QSignalSpy &info)
{
    QStringList lines;
    for (const QList<QVariant> &args : info)
        lines << args.at(0).toString() + QLatin1Char(':') + args.at(1).toString();
    return lines.join(QLatin1Char('\n'));
}
