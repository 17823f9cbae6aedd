#pragma once

#include "device/link/kconnection.h"

#include <QFile>

class QSerialPort;

// The link over a (USB virtual) serial port: 8 data bits, no parity, one stop bit, no
// flow control. A pseudo terminal opened by its path works as well; there the modem lines
// cannot be set, so RTS and DTR are set where the port allows it.
//
// A port that reports itself gone (a pulled adapter: read or resource errors) is closed at
// once and reported as a lost link: nothing is written to it any more. The link remembers
// that its device went until it is opened again.
class KSerialConnection : public KConnection
{
    Q_OBJECT

public:
    explicit KSerialConnection(QObject *parent = nullptr);
    ~KSerialConnection() override;

    bool reopen() override;
    bool open(const QString &device) override;
    bool open(const QString &device, long extra) override;
    void close() override;
    bool isConnected() override;
    qlonglong send(const QByteArray &data) override;
    void flush() override;
    KConnectionType connectionType() override;
    QString deviceName() override;
    long deviceExtra() override;
    QString errorString() override;
    void debugWrite(const QString &text) override;

    bool setBaudRate(int rate);

    // The port reported its device gone since the link was last opened. Its device node may
    // be there again all the same: another device (another pty) may have its name by now.
    bool isDeviceLost() const { return m_deviceLost; }

    // Folder of the capture files; the application's folder unless set.
    void setCaptureFolder(const QString &folder);

private slots:
    void onReadyRead();
    void onBytesWritten(qlonglong bytes);
    void onPortError(int error);

private:
    void closeCaptureFiles();
    void openCaptureFiles();

    QSerialPort *m_port;
    int m_baudRate = 15200;
    // The port reported a resource error and is about to be closed.
    bool m_portGone = false;
    bool m_deviceLost = false;
    QString m_portName;
    QFile m_sendCapture;
    QFile m_receiveCapture;
    QFile m_debugCapture;
    QString m_captureFolder;
};
