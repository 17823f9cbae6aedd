#pragma once

#include <QJsonObject>
#include <QString>

// What config.set beside the executable says about the application's identity and
// rendering: "flavor", "version" and "software_render".
class StartupConfiguration
{
public:
    static constexpr const char *baseApplicationName = "QVR Zonewright";
    static constexpr const char *defaultApplicationVersion = "0.0.0";

    explicit StartupConfiguration(const QJsonObject &config = QJsonObject());

    // Reads config.set (or the file given) through the definition-file reader.
    static StartupConfiguration read();
    static StartupConfiguration read(const QString &path);

    bool isEmpty() const { return m_config.isEmpty(); }
    // "QVR Zonewright", followed by " For " and the flavour when "flavor" is a non-empty string.
    QString applicationName() const;
    // "0.0.0" for an empty file; else "version" as a string (empty when absent or not a string).
    QString applicationVersion() const;
    // True only for the JSON boolean true.
    bool softwareRender() const;

private:
    QJsonObject m_config;
};
