#pragma once

class ScannerEmulator;

// Set-up shared by the tests that drive a whole main window.
namespace WindowTestSupport {

// The application identity the window keeps its preferences under, in test mode.
void setUpApplication();

// Forgets the stored preferences (the window's "Settings.ini" too); a failed connection gives up after two retries.
void resetPreferences();

// The emulator's pty as the one scanner port the window lists.
void listEmulatorPort(const ScannerEmulator &emulator);

} // namespace WindowTestSupport
