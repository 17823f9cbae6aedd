/*
 * Drives the overlay that reports a long operation: its owner picks a picture and direction, sets
 * a total, then feeds in progress and remaining times. Progress is turned into a percentage of the
 * stored total, so the total has to be set before amounts are reported. The remaining-time figures
 * live outside the object and carry over from one overlay to the next until a time of zero or less
 * resets them. On becoming visible as a window, the overlay first works out a position over
 * another window of the application.
 */
#include "settings/shared/operationprogress.h"

#include "ui_operationprogress.h"

#include "model/definitions/pluginsmanager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMovie>
#include <QScreen>

namespace {

// The time-remaining estimate is shared by every overlay of the process.
qint64 estimateMs = 0;
// Counts the samples taken while the estimate is still settling; it is also the divisor that damps
// later samples. Zero means that the next sample replaces the estimate.
qint64 sampleCount = 0;

const char *const builtInScannerPicture = ":/sensors/scanner";

} // namespace

OperationProgress::OperationProgress(QWidget *parent)
    : QWidget(parent)
    , m_sending(new QMovie(QStringLiteral(":/OperationProgress/sending"), QByteArray(), this))
    , m_receiving(new QMovie(QStringLiteral(":/OperationProgress/receiving"), QByteArray(), this))
    , m_sensorPicturePath(QLatin1String(builtInScannerPicture))
    , ui(new Ui::OperationProgress)
{
    // The form shows the computer's picture already.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Once started, an animation runs while the window is hidden too: its frames are decoded
    // once, not again on every turn. It starts when it is first shown in the window.
    m_sending->setCacheMode(QMovie::CacheAll);
    m_receiving->setCacheMode(QMovie::CacheAll);
    setWindowTitle(tr("Running"));
    ui->progress->setRange(0, 100);
    ui->label->clear();
    ui->detail->clear();
    ui->CancelBtn->hide();
    // A click is just passed on as a signal; the overlay stays visible until its owner hides it.
    connect(ui->CancelBtn, &QPushButton::clicked, this, &OperationProgress::operationCanceled);
}

OperationProgress::~OperationProgress()
{
    // The two movies are children of this widget, so they are deleted by the base class and not
    // here.
    delete ui;
}

void OperationProgress::updateSensorImage()
{
    QString path = PluginsManager::instance()->sensorImagePath();
    if (path.isEmpty())
        path = QStringLiteral(":/sensors/unknown");
    m_sensorPicturePath = path;
    // Dropping the old picture makes the next setTargetImage() call for the scanner read the new
    // path; the label keeps its own copy until then.
    m_sensorPicture = QPixmap();
}

void OperationProgress::setTargetImage(int kind)
{
    if (kind == 1) {
        if (m_storagePicture.isNull())
            m_storagePicture = QPixmap(QStringLiteral(":/icons/storage"));
        ui->sensorIcon->setPixmap(m_storagePicture);
        return;
    }
    if (m_sensorPicture.isNull() && !m_sensorPicturePath.isEmpty()) {
        m_sensorPicture = QPixmap(m_sensorPicturePath);
        // A path that gives no picture is not read again.
        m_sensorPicturePath.clear();
    }
    ui->sensorIcon->setPixmap(m_sensorPicture);
}

void OperationProgress::setDirection(int direction)
{
    QMovie *movie = direction == 0 ? m_sending : direction == 1 ? m_receiving : nullptr;
    if (!movie)
        return;
    // A movie that already runs is not started again, so switching back and forth between
    // directions keeps its animation going.
    if (movie->state() == QMovie::NotRunning)
        movie->start();
    ui->operation->setMovie(movie);
}

void OperationProgress::setMessage(const QString &message)
{
    ui->label->setText(message);
}

void OperationProgress::setDetailText(const QString &text)
{
    ui->detail->setText(text);
}

void OperationProgress::setIndeterminate()
{
    // An empty range makes the bar show a busy indicator; setTotal() brings the percentage range
    // back.
    ui->progress->setRange(0, 0);
    ui->detail->clear();
}

void OperationProgress::setTotal(qint64 total)
{
    // With a total of 0, even an amount of 0 would count as complete and the bar would jump to
    // 100; with 1 it starts at 0.
    m_total = total == 0 ? 1 : total;
    ui->progress->setRange(0, 100);
    updateProgressBar(0);
}

void OperationProgress::setProgress(qint64 done)
{
    updateProgressBar(done);
}

void OperationProgress::updateProgressBar(qint64 done)
{
    // Compared as unsigned: a negative amount done counts as complete.
    if (quint64(done) >= quint64(m_total)) {
        ui->progress->setValue(100);
        return;
    }
    // Calculated in floating point, so large byte counts cannot overflow when multiplied by 100.
    // For example, 2 of 3 gives 66.67, shown as 67.
    ui->progress->setValue(qRound(double(done) * 100.0 / double(m_total)));
}

void OperationProgress::updateRemainingTime(qint64 remainingMs)
{
    // Zero or less ends the estimate, so the next operation does not start from this one's
    // figures.
    if (remainingMs <= 0) {
        estimateMs = 0;
        sampleCount = 0;
        ui->detail->clear();
        return;
    }
    // Moves the estimate towards the new sample by a share that shrinks as samples add up. Samples
    // of 90000, 80000 and 70000 ms give 90000, then 80000 (divisor 1), then 75000 (divisor 2).
    if (sampleCount > 0)
        estimateMs = estimateMs + (remainingMs - estimateMs) / sampleCount;
    else
        estimateMs = remainingMs;

    // Above one minute the text stays at "Calculating" for the first 10000 samples; at one minute
    // or less the estimate is shown at once, and the sample count stands still.
    if (remainingMs > 60000 && sampleCount < 10000) {
        ui->detail->setText(tr("Time remaining: Calculating..."));
        ++sampleCount;
        return;
    }

    const qint64 seconds = estimateMs / 1000;
    if (seconds <= 0) {
        ui->detail->clear();
        return;
    }
    // An estimate of 3725000 ms is 3725 seconds, which gives 1 hour, 2 min and 5 sec; hours and
    // minutes that are zero are left out.
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds / 60) % 60;
    QString text;
    if (hours >= 1)
        text += tr("%0 hour ").replace(QStringLiteral("%0"), QString::number(hours));
    if (minutes >= 1)
        text += tr("%0 min ").replace(QStringLiteral("%0"), QString::number(minutes));
    text += tr("%0 sec").replace(QStringLiteral("%0"), QString::number(seconds % 60));
    ui->detail->setText(tr("Time remaining: About ") + text);
}

void OperationProgress::setCancelButtonVisible(bool visible)
{
    ui->CancelBtn->setVisible(visible);
}

void OperationProgress::closeEvent(QCloseEvent *event)
{
    // Refusing the event keeps the user from closing the overlay while the operation runs. A call
    // to close() is refused as well, so owners have to use hide() or setVisible(false).
    event->ignore();
}

void OperationProgress::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(tr("Running"));
        updateProgressBar(0);
    }
}

void OperationProgress::setVisible(bool visible)
{
    // Placed before the base class shows it, so the overlay does not appear elsewhere and then
    // jump. An overlay embedded in another widget, or already visible, keeps its position.
    if (visible && !isVisible() && isWindow())
        placeOverWindow();
    QWidget::setVisible(visible);
}

void OperationProgress::placeOverWindow()
{
    // Owners keep the overlay without a parent; it belongs over the window the user works in.
    QWidget *anchor = parentWidget() ? parentWidget()->window() : nullptr;
    // An anchor must be a window that the user can see, so hidden and minimised ones are passed
    // over, as are the overlay itself and short-lived popups and tool tips.
    const auto usable = [this](QWidget *window) {
        return window && window != this && window->isVisible() && !window->isMinimized()
            && !(window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip);
    };
    // The choice falls from the parent's window to the active window, then to the first usable
    // main window; with none of them the overlay stays where it is.
    if (!usable(anchor))
        anchor = QApplication::activeWindow();
    if (!usable(anchor)) {
        anchor = nullptr;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (usable(window) && qobject_cast<QMainWindow *>(window)) {
                anchor = window;
                break;
            }
        }
    }
    if (!anchor)
        return;
    // The overlay has not been shown yet, so its style and layout are applied now; otherwise the
    // size used for centring could be out of date.
    ensurePolished();
    if (layout())
        layout()->activate();
    const QSize extent = size().expandedTo(minimumSizeHint());
    QRect placed(QPoint(), extent);
    placed.moveCenter(anchor->frameGeometry().center());
    // Centred on the window; where that would leave both the window and its screen, moved
    // back onto them, title bar first.
    if (const QScreen *screen = anchor->screen()) {
        const QRect room = screen->availableGeometry().united(anchor->frameGeometry());
        // Right and bottom come first so that left and top win when the overlay does not fit. With
        // a room from 0 to 799 and an overlay 1000 wide, the right edge moves to 799, the left
        // lands at -200 and is then moved to 0.
        placed.moveRight(qMin(placed.right(), room.right()));
        placed.moveBottom(qMin(placed.bottom(), room.bottom()));
        placed.moveLeft(qMax(placed.left(), room.left()));
        placed.moveTop(qMax(placed.top(), room.top()));
    }
    move(placed.topLeft());
}
