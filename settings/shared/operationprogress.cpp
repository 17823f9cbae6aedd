#include "settings/shared/operationprogress.h"

#include "ui_operationprogress.h"

#include "model/definitions/pluginsmanager.h"

#include <QCloseEvent>
#include <QMovie>

namespace {

// The time-remaining estimate is shared by every overlay of the process.
qint64 estimateMs = 0;
qint64 sampleCount = 0;

const char *const builtInScannerPicture = ":/sensors/scanner";

} // namespace

OperationProgress::OperationProgress(QWidget *parent)
    : QWidget(parent)
    , m_sending(new QMovie(QStringLiteral(":/OperationProgress/sending"), QByteArray(), this))
    , m_receiving(new QMovie(QStringLiteral(":/OperationProgress/receiving"), QByteArray(), this))
    , m_storagePicture(QStringLiteral(":/icons/storage"))
    , ui(new Ui::OperationProgress)
{
    ui->setupUi(this);
    ui->pcIcon->setPixmap(QPixmap(QStringLiteral(":/icons/desktop")));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_sensorPicture = QPixmap(QLatin1String(builtInScannerPicture));
    m_sending->start();
    m_receiving->start();
    setWindowTitle(QStringLiteral("Running"));
    ui->progress->setRange(0, 100);
    ui->label->clear();
    ui->detail->clear();
    ui->CancelBtn->hide();
    connect(ui->CancelBtn, &QPushButton::clicked, this, &OperationProgress::operationCanceled);
}

OperationProgress::~OperationProgress()
{
    delete ui;
}

void OperationProgress::updateSensorImage()
{
    QString path = PluginsManager::instance()->sensorImagePath();
    if (path.isEmpty())
        path = QStringLiteral(":/sensors/unknown");
    m_sensorPicture = QPixmap(path);
}

void OperationProgress::setTargetImage(int kind)
{
    ui->sensorIcon->setPixmap(kind == 1 ? m_storagePicture : m_sensorPicture);
}

void OperationProgress::setDirection(int direction)
{
    if (direction == 0)
        ui->operation->setMovie(m_sending);
    else if (direction == 1)
        ui->operation->setMovie(m_receiving);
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
    ui->progress->setRange(0, 0);
    ui->detail->clear();
}

void OperationProgress::setTotal(qint64 total)
{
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
    ui->progress->setValue(qRound(double(done) * 100.0 / double(m_total)));
}

void OperationProgress::updateRemainingTime(qint64 remainingMs)
{
    if (remainingMs <= 0) {
        estimateMs = 0;
        sampleCount = 0;
        ui->detail->clear();
        return;
    }
    if (sampleCount > 0)
        estimateMs = estimateMs + (remainingMs - estimateMs) / sampleCount;
    else
        estimateMs = remainingMs;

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
    event->ignore();
}

void OperationProgress::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        updateProgressBar(0);
    }
}
