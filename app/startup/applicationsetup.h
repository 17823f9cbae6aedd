#pragma once

#include <QString>
#include <QStringList>

class StartupConfiguration;

// The process-wide identity and the start-up decisions taken from the command line.

// The message pattern of every log line.
extern const char *const logMessagePattern;

// Sets icon, organisation, application name and version from config.set beside the
// executable; "software_render" true selects software OpenGL.
void setupApplication();
void setupApplication(const StartupConfiguration &config);

// Whether any argument after the program name is exactly "-d".
bool softwareOpenGlRequested(int argc, const char *const *argv);

// The file to open at start-up: the one argument after the program name, or empty when the
// list holds any other number of entries.
QString commandLineFile(const QStringList &arguments);
