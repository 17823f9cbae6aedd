#include "app/startup/applicationstart.h"

#include "app/connection/serialportsource.h"
#include "app/mainwindow/mainwindow.h"
#include "app/startup/applicationsetup.h"
#include "app/startup/splashscreen.h"
#include "app/startup/startupwarmup.h"
#include "areas/areapreview.h"
#include "encoder/input/encoderinputsettingwidget.h"
#include "encoder/sequence/areasequencesettingwidget.h"
#include "files/unsupport/unsupportcheckerfactory.h"
#include "report/manager/pdfprojectmanager.h"

#include <QApplication>

#include <optional>

std::unique_ptr<MainWindow> startApplication()
{
    // The window's pages list the serial ports when built and when first shown: one scan,
    // started first and made while the application and its window are set up, serves them
    // all (walking every tty of the machine takes tens of milliseconds).
    std::optional<SerialPortSource::SharedScan> sharedPortScan(std::in_place);
    qSetMessagePattern(QLatin1String(logMessagePattern));
    setupApplication();
    QApplication::setQuitOnLastWindowClosed(true);

    // Area tables show their thumbnails through the preview widget.
    AreaPreview::installAsAreaTablePreview();
    // Loads and the edit flow correct settings through the checker of the model and firmware.
    UnSupportCheckerFactory::install();
    // Saves to ".pdf" print the report.
    PdfProjectManager::install();
    // The Function step builds the real Area sequence page.
    AreaSequenceSettingWidget::install();
    EncoderInputSettingWidget::install();

    // The splash's first widget lays out text: the font configuration read meanwhile is needed.
    StartupWarmUp::waitForFonts();
    SplashScreen splash;
    splash.show();
    auto window = std::make_unique<MainWindow>(nullptr, &splash);
    // Shown, and its first events handled, before the splash is told to finish on it:
    // finishing waits in steps of 10 ms for the window to appear (a whole second for a
    // window that is not shown yet).
    window->show();
    sharedPortScan.reset();
    QCoreApplication::processEvents();
    splash.finish(window.get());
    StartupWarmUp::waitForHeap();
    return window;
}
