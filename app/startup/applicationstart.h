#pragma once

#include <memory>

class MainWindow;

// Everything start-up does once the application object exists: log pattern, identity from
// config.set, the splash screen while the main window is built, and the main window shown.
std::unique_ptr<MainWindow> startApplication();
