/*
 * Starts the emulator program as a separate process, opens its pseudo terminal and drives a
 * scanner handle over it. The calls that wait run a local event loop until the handle signals the
 * end.
 */
#include "ptyscanner.h"

#include "emulatorprogram.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

PtyScanner::PtyScanner(int replyDelayMs)
{
    const QString pty = startEmulatorProgram(process, {"--model", "RV", "--version-type", "7", "--reply-delay",
                                                       QString::number(replyDelayMs), "--restart-time", "1"});
    link = std::make_unique<KSerialConnection>();
    // On failure the object still exists, but ready stays false and the sensor has no connection.
    if (pty.isEmpty() || !link->open(pty, 115200))
        return;
    sensor.setConnection(link.get());
    sensor.setVersionType(7, SensorTypeInformation::RV);
    sensor.unsetUnsupportConnection();
    ready = true;
}

PtyScanner::~PtyScanner()
{
    // The sensor lets go of the link before the process ends and the members are destroyed.
    sensor.unsetConnection();
    process.kill();
    process.waitForFinished(2000);
}

bool PtyScanner::enterSettingMode()
{
    QEventLoop loop;
    QObject::connect(&sensor, &SafetySensor::modeChanged, &loop, &QEventLoop::quit);
    QObject::connect(&sensor, &SafetySensor::settingModeChangeFailed, &loop, &QEventLoop::quit);
    QObject::connect(&sensor, &SafetySensor::retryCountError, &loop, &QEventLoop::quit);
    sensor.requestSettingMode(QStringLiteral("00000000"));
    loop.exec();
    return sensor.isSettingMode();
}

double PtyScanner::timedWrite(const SafetySensor::AreaVector &areas, SafetyData::SafetySensorSettings *settings,
                              bool *confirmed)
{
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&sensor, &SafetySensor::writingEnded, &loop, [&](SafetyProtocolCommand::ConfirmStatus status) {
        // Complete is not the end of the write; the loop goes on until another status arrives.
        if (status == SafetyProtocolCommand::Complete)
            return;
        ok = status == SafetyProtocolCommand::Confirm;
        loop.quit();
    });
    QElapsedTimer wall;
    wall.start();
    // Started from inside the loop, because a quit() before exec() would have no effect.
    QTimer::singleShot(0, &loop, [&] {
        if (!sensor.writeConfiguration(areas, settings))
            loop.quit();
    });
    loop.exec();
    *confirmed = ok;
    return double(wall.nsecsElapsed()) / 1e6;
}
