/*
 * Builds and drives the strip of lamps, numbers and messages that shows a scanner's state. The
 * constructor creates the widgets once and puts them into the idle state; afterwards the setters
 * change single parts and show or hide them. Lamp pictures run through paintLamp, which keeps one
 * picture per lamp and caption and skips a label that already shows it. Idle lamps asked for
 * before the strip is first shown are noted and painted by showEvent. resetIndicators brings back
 * the idle state, and applyProfile shows or hides the lamp groups according to a profile.
 */
#include "monitor/iopanel/inputoutputwidget.h"

#include <algorithm>

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonValue>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const char *const titleStyle = "background-color: rgb(220, 220, 220);";
const int lampSize = 50;

// The default branch serves the lockout lamp: setAuxLamp handles kinds outside the list before it
// asks for a caption.
QString auxCaption(int kind)
{
    switch (kind) {
    case InputOutputWidget::Muting1:
        return QStringLiteral("Muting\n1");
    case InputOutputWidget::Muting2:
        return QStringLiteral("Muting\n2");
    case InputOutputWidget::Reset1:
        return QStringLiteral("Reset\n1");
    case InputOutputWidget::Reset2:
        return QStringLiteral("Reset\n2");
    case InputOutputWidget::Clean:
        return QStringLiteral("Clean!");
    default:
        return QStringLiteral("Lockout");
    }
}

QPixmap scaledLamp(const QString &path)
{
    return QPixmap(path).scaled(lampSize, lampSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

InputOutputWidget::InputOutputWidget(QWidget *parent)
    : QWidget(parent)
{
    // Comes first, because everything after it works on the labels created there.
    buildForm();
    m_dualProtection = false;
    for (QLabel *lamp : {m_mutResetOutput0, m_mutResetOutput1, m_cleanOutput, m_lockoutOutput})
        lamp->hide();
    resetIndicators();
}

QLabel *InputOutputWidget::titleLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(9);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QLatin1String(titleStyle));
    label->setFrameShape(QFrame::NoFrame);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *InputOutputWidget::valueLabel(const QString &name, int pointSize, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *InputOutputWidget::lampLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(lampSize, lampSize);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Widgets appear from left to right in the order they are added, so output 2 stands leftmost and
// output 0 next to the area number.
void InputOutputWidget::buildForm()
{
    setObjectName(QStringLiteral("InputOutputWidget"));
    resize(1102, 75);
    setMinimumHeight(75);
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_outputGroupBox = new QGroupBox(this);
    m_outputGroupBox->setObjectName(QStringLiteral("outputGroupBox"));
    auto *outputLayout = new QHBoxLayout(m_outputGroupBox);
    outputLayout->setSpacing(1);
    outputLayout->setContentsMargins(1, 1, 1, 1);
    m_output2 = lampLabel(QStringLiteral("output2"), m_outputGroupBox);
    m_output1 = lampLabel(QStringLiteral("output1"), m_outputGroupBox);
    m_output0 = lampLabel(QStringLiteral("output0"), m_outputGroupBox);
    outputLayout->addWidget(m_output2);
    outputLayout->addWidget(m_output1);
    outputLayout->addWidget(m_output0);
    layout->addWidget(m_outputGroupBox);

    // Gives a container with a vertical layout already installed; callers add the title and then
    // the value through layout().
    const auto column = [this](const QString &name) {
        auto *widget = new QWidget(this);
        widget->setObjectName(name);
        auto *box = new QVBoxLayout(widget);
        box->setContentsMargins(5, 0, 5, 0);
        return widget;
    };
    m_areaNumberWidget = column(QStringLiteral("areaNumberWidget"));
    m_areaNumberTitle = titleLabel(QStringLiteral("areaNumberTitle"), m_areaNumberWidget);
    m_areaNumber = valueLabel(QStringLiteral("areaNumber"), 12, m_areaNumberWidget);
    m_areaNumberWidget->layout()->addWidget(m_areaNumberTitle);
    m_areaNumberWidget->layout()->addWidget(m_areaNumber);
    layout->addWidget(m_areaNumberWidget);

    m_errorNumberWidget = column(QStringLiteral("errorNumberWidget"));
    m_errorNumberTitle = titleLabel(QStringLiteral("errorNumberTitle"), m_errorNumberWidget);
    m_errorNumber = valueLabel(QStringLiteral("errorNumber"), 13, m_errorNumberWidget);
    m_errorNumberWidget->layout()->addWidget(m_errorNumberTitle);
    m_errorNumberWidget->layout()->addWidget(m_errorNumber);
    layout->addWidget(m_errorNumberWidget);

    m_speedGroupBox = new QGroupBox(this);
    m_speedGroupBox->setObjectName(QStringLiteral("speedGroupBox"));
    auto *speedLayout = new QVBoxLayout(m_speedGroupBox);
    // Two titled values one above the other fit the strip's height only without padding.
    speedLayout->setContentsMargins(2, 1, 2, 1);
    speedLayout->setSpacing(0);
    auto *velocityWidget = new QWidget(m_speedGroupBox);
    velocityWidget->setObjectName(QStringLiteral("currentVelocityWidget"));
    auto *velocityLayout = new QVBoxLayout(velocityWidget);
    velocityLayout->setContentsMargins(0, 0, 0, 0);
    velocityLayout->setSpacing(0);
    m_velocityTitle = titleLabel(QStringLiteral("currentVelocityTitle"), velocityWidget);
    m_velocity = valueLabel(QStringLiteral("velocity"), 12, velocityWidget);
    velocityLayout->addWidget(m_velocityTitle);
    velocityLayout->addWidget(m_velocity);
    // A widget of its own, so the angular velocity can be hidden while the velocity above it
    // stays.
    m_angleVelocityWidget = new QWidget(m_speedGroupBox);
    m_angleVelocityWidget->setObjectName(QStringLiteral("angleVelocityWidget"));
    auto *angleLayout = new QVBoxLayout(m_angleVelocityWidget);
    angleLayout->setContentsMargins(0, 0, 0, 0);
    angleLayout->setSpacing(0);
    m_angleVelocityTitle = titleLabel(QStringLiteral("currentAngleVelocityTitle"), m_angleVelocityWidget);
    m_angleVelocity = valueLabel(QStringLiteral("angleVelocity"), 12, m_angleVelocityWidget);
    angleLayout->addWidget(m_angleVelocityTitle);
    angleLayout->addWidget(m_angleVelocity);
    speedLayout->addWidget(velocityWidget);
    speedLayout->addWidget(m_angleVelocityWidget);
    layout->addWidget(m_speedGroupBox);

    m_patternGroupBox = new QGroupBox(this);
    m_patternGroupBox->setObjectName(QStringLiteral("patternGroupBox"));
    auto *patternLayout = new QVBoxLayout(m_patternGroupBox);
    m_patternNumberTitle = titleLabel(QStringLiteral("patternNumberTitle"), m_patternGroupBox);
    m_patternNumber = valueLabel(QStringLiteral("patternNumber"), 13, m_patternGroupBox);
    patternLayout->addWidget(m_patternNumberTitle);
    patternLayout->addWidget(m_patternNumber);
    layout->addWidget(m_patternGroupBox);

    m_auxGroupBox = new QGroupBox(this);
    m_auxGroupBox->setObjectName(QStringLiteral("auxGroupBox"));
    m_auxGroupBox->setMinimumWidth(200);
    auto *auxLayout = new QHBoxLayout(m_auxGroupBox);
    auxLayout->setSpacing(1);
    auxLayout->setContentsMargins(1, 1, 1, 1);
    // Wraps a lamp in a frame that stays visible when the lamp is hidden. The frame's minimum
    // width holds the place, so the lamps beside it do not close the gap.
    const auto lampFrame = [this, auxLayout](const QString &frameName, const QString &lampName) {
        auto *frame = new QFrame(m_auxGroupBox);
        frame->setObjectName(frameName);
        frame->setMinimumWidth(50);
        auto *frameLayout = new QHBoxLayout(frame);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        QLabel *lamp = lampLabel(lampName, frame);
        frameLayout->addWidget(lamp);
        auxLayout->addWidget(frame);
        return lamp;
    };
    m_lockoutOutput = lampFrame(QStringLiteral("lockoutFrame"), QStringLiteral("lockoutOutput"));
    m_mutResetOutput1 = lampFrame(QStringLiteral("mutReset1Frame"), QStringLiteral("mutResetOutput1"));
    m_mutResetOutput0 = lampFrame(QStringLiteral("mutReset0Frame"), QStringLiteral("mutResetOutput0"));
    m_cleanOutput = lampFrame(QStringLiteral("cleanFrame"), QStringLiteral("cleanOutput"));
    layout->addWidget(m_auxGroupBox);

    m_errMessageGroupBox = new QGroupBox(this);
    m_errMessageGroupBox->setObjectName(QStringLiteral("errMessageGroupBox"));
    m_errMessageGroupBox->setMinimumWidth(200);
    auto *messageLayout = new QVBoxLayout(m_errMessageGroupBox);
    m_errorMessageTitle = titleLabel(QStringLiteral("errorMessageTitle"), m_errMessageGroupBox);
    m_errorMessage = new QLabel(m_errMessageGroupBox);
    m_errorMessage->setObjectName(QStringLiteral("errorMessage"));
    m_errorMessage->setAlignment(Qt::AlignCenter);
    m_errorMessage->setWordWrap(true);
    messageLayout->addWidget(m_errorMessageTitle);
    messageLayout->addWidget(m_errorMessage);
    layout->addWidget(m_errMessageGroupBox);

    // Has to come last: it writes to the labels made above.
    retranslateUi();
}

void InputOutputWidget::retranslateUi()
{
    setWindowTitle(tr("IOControl"));
    m_areaNumberTitle->setText(tr("Area number"));
    m_errorNumberTitle->setText(tr("Error number"));
    m_velocityTitle->setText(tr("Velocity"));
    m_angleVelocityTitle->setText(tr("Angular velocity"));
    m_patternNumberTitle->setText(tr("Pattern number"));
    // The flag remembers which heading is in use, so a language change translates the right one.
    m_errorMessageTitle->setText(m_detailsTitle ? tr("Details") : tr("Error detail"));
    for (QLabel *label : {m_output0, m_output1, m_output2, m_lockoutOutput, m_mutResetOutput0, m_mutResetOutput1,
             m_cleanOutput, m_areaNumber, m_errorNumber, m_velocity, m_angleVelocity, m_patternNumber})
        label->setText(QString());
}

void InputOutputWidget::showEvent(QShowEvent *event)
{
    if (!m_everShown) {
        m_everShown = true;
        // paintLamp removes the label from m_idleLamps, so the loop runs over a copy; the copy
        // also keeps the caption alive that is passed by reference.
        const QHash<QLabel *, QString> waiting = m_idleLamps;
        for (auto lamp = waiting.constBegin(); lamp != waiting.constEnd(); ++lamp)
            paintLamp(lamp.key(), idleLamp(), lamp.value());
    }
    QWidget::showEvent(event);
}

void InputOutputWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void InputOutputWidget::encoderInputEnabled(bool value)
{
    m_speedGroupBox->setVisible(value);
    m_patternGroupBox->setVisible(value);
}

// With dual protection the third lamp goes away: the middle one can then show OSSD 3/4 instead of
// the first warning.
void InputOutputWidget::dualProtectionEnabled(bool value)
{
    m_dualProtection = value;
    m_output2->setVisible(!value);
}

void InputOutputWidget::setAreaNumber(int number)
{
    m_areaNumberWidget->setVisible(number > -1);
    m_areaNumber->setText(number < 0 ? QStringLiteral("--") : QString::number(number));
}

// Negative numbers hide the column and leave its text alone. Numbers from 0 to 64 read "--", and
// higher ones are shown in upper case hex: 65 gives 41 and 177 gives B1.
void InputOutputWidget::setErrorNumber(int number)
{
    m_errorNumberWidget->setVisible(number > -1);
    if (number < 0)
        return;
    m_errorNumber->setText(number > 64 ? QString::number(number, 16).toUpper() : QStringLiteral("--"));
}

// An empty text both hides the box and clears the message, whereas setDetails ignores an empty
// text. So this is the call that takes either kind of message down.
void InputOutputWidget::setErrorDetails(const QString &text)
{
    if (!text.isEmpty()) {
        m_detailsTitle = false;
        m_errorMessageTitle->setText(tr("Error details"));
        // isVisible is also false while the strip itself is hidden; show() then marks the box to
        // appear together with it.
        if (!m_errMessageGroupBox->isVisible())
            m_errMessageGroupBox->show();
    } else {
        m_errMessageGroupBox->hide();
    }
    if (m_errorMessage->text() != text)
        m_errorMessage->setText(text);
}

void InputOutputWidget::setDetails(const QString &text)
{
    if (text.isEmpty())
        return;
    m_detailsTitle = true;
    m_errorMessageTitle->setText(tr("Details"));
    if (!m_errMessageGroupBox->isVisible())
        m_errMessageGroupBox->show();
    m_errorMessage->setText(text);
}

// Hiding takes the whole speed box away, the angular velocity with it. The last number stays in
// the label until the next visible value.
void InputOutputWidget::setVelocity(int value, bool visible)
{
    if (!visible) {
        m_speedGroupBox->hide();
        return;
    }
    if (!m_speedGroupBox->isVisible())
        m_speedGroupBox->show();
    m_velocity->setText(QString::number(value) + QLatin1Char(' ') + tr("[cm/sec]"));
}

// Needs the caller's wish and the profile's permission together. The value sits inside the speed
// box, so it is seen only while that box is shown, and this method does not show the box. The text
// is written even when hidden.
void InputOutputWidget::setAngularVelocity(int value, bool visible)
{
    m_angleVelocityWidget->setVisible(visible && m_angularVelocityVisible);
    m_angleVelocity->setText(QString::number(value) + QLatin1Char(' ') + tr("[deg/sec]"));
}

void InputOutputWidget::setPatternNumber(int number, bool visible)
{
    if (!visible) {
        m_patternGroupBox->hide();
        return;
    }
    if (!m_patternGroupBox->isVisible())
        m_patternGroupBox->show();
    // Patterns count from 0 inside and from 1 on the strip: 0 shows 1. The sum is made in 64 bits,
    // so the largest int, 2147483647, shows 2147483648 instead of overflowing.
    m_patternNumber->setText(QString::number(qint64(number) + 1));
}

// Works on a copy: QPixmap shares its data until painted on, so the plain lamp passed in stays
// without a caption and can be reused for others.
QPixmap InputOutputWidget::drawLampText(const QPixmap &lamp, const QString &caption, const QColor &pen)
{
    QPixmap picture = lamp;
    // A painter cannot be opened on a null pixmap, so a lamp that failed to load is returned as it
    // is.
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    QFont font(QStringLiteral("Arial"), 9, 75);
    painter.setFont(font);
    const QRect area = picture.rect();
    // The black text, moved by 2 pixels right and down, is drawn first and forms the shadow under
    // the coloured text.
    painter.setPen(Qt::black);
    painter.drawText(area.translated(2, 2), Qt::AlignCenter, caption);
    painter.setPen(pen);
    painter.drawText(area, Qt::AlignCenter, caption);
    painter.end();
    return picture;
}

const QPixmap &InputOutputWidget::stateLamp(bool on)
{
    // The red and green lamps only show a scanner's states: read on their first use, not for
    // every panel built with the main window.
    QPixmap &lamp = on ? m_red : m_green;
    // A picture that could not be loaded stays null, so the next call tries again.
    if (lamp.isNull())
        lamp = scaledLamp(on ? QStringLiteral(":/InputOutputWidget/red") : QStringLiteral(":/InputOutputWidget/green"));
    return lamp;
}

const QPixmap &InputOutputWidget::idleLamp()
{
    if (m_gray.isNull())
        m_gray = scaledLamp(QStringLiteral(":/InputOutputWidget/gray"));
    return m_gray;
}

void InputOutputWidget::showIdleLamp(QLabel *label, const QString &caption)
{
    // Captioning a lamp loads its font and draws the text: a strip that has never been on show
    // leaves that to its first show, where it paints the lamps still idle then.
    if (m_everShown)
        paintLamp(label, idleLamp(), caption);
    else
        m_idleLamps.insert(label, caption);
}

// The plain lamp's cache key and the caption together find a picture drawn earlier, so the text is
// drawn once per pair, and labels showing the same pair share it.
void InputOutputWidget::paintLamp(QLabel *label, const QPixmap &lamp, const QString &caption)
{
    // A label that gets a picture now must not be overpainted with its waiting idle lamp at the
    // first show.
    m_idleLamps.remove(label);
    const QPair<qint64, QString> key(lamp.cacheKey(), caption);
    auto picture = m_captionedLamps.constFind(key);
    if (picture == m_captionedLamps.constEnd())
        picture = m_captionedLamps.insert(key, drawLampText(lamp, caption, Qt::white));
    // The key of the captioned picture tells whether the label has it already; if so, setPixmap
    // and the repaint it causes are spared.
    const qint64 shown = picture->cacheKey();
    auto current = m_shownLamps.find(label);
    if (current != m_shownLamps.end() && *current == shown)
        return;
    label->setPixmap(*picture);
    m_shownLamps.insert(label, shown);
}

// Index 0 drives the first lamp, index 1 the middle one, which setWarningLamp also uses for
// warning 1: the later call decides what is shown. Other indexes change nothing.
void InputOutputWidget::setOssdLamp(int index, bool on)
{
    const QPixmap &lamp = stateLamp(on);
    if (index == 0)
        paintLamp(m_output0, lamp, QStringLiteral("OSSD\n1/2"));
    else if (index == 1)
        paintLamp(m_output1, lamp, QStringLiteral("OSSD\n3/4"));
}

// Warnings sit one lamp further along than the OSSD pairs: index 0 uses output1 and index 1
// output2.
void InputOutputWidget::setWarningLamp(int index, bool on)
{
    const QPixmap &lamp = stateLamp(on);
    if (index == 0)
        paintLamp(m_output1, lamp, QStringLiteral("WARN\n1"));
    else if (index == 1)
        paintLamp(m_output2, lamp, QStringLiteral("WARN\n2"));
}

// A known kind gets the red lamp with its caption, even when it is being hidden. Any other kind
// shows or hides all four lamps and leaves their pictures as they are.
void InputOutputWidget::setAuxLamp(int kind, bool visible)
{
    QLabel *label = nullptr;
    switch (kind) {
    case Muting1:
    case Reset1:
        label = m_mutResetOutput0;
        break;
    case Muting2:
    case Reset2:
        label = m_mutResetOutput1;
        break;
    case Clean:
        label = m_cleanOutput;
        break;
    case Lockout:
        label = m_lockoutOutput;
        break;
    default:
        for (QLabel *lamp : {m_mutResetOutput0, m_mutResetOutput1, m_cleanOutput, m_lockoutOutput})
            lamp->setVisible(visible);
        return;
    }
    paintLamp(label, stateLamp(true), auxCaption(kind));
    label->setVisible(visible);
}

// Ends in the same display as calling setAuxLamp for the entries in turn, but paints each lamp at
// most once when all kinds are known. Given muting 1 on and then reset 1 off, both meant for one
// lamp, only the reset entry is kept and the lamp ends hidden.
void InputOutputWidget::setAuxLamps(const QVector<QPair<int, bool>> &lamps)
{
    QVector<QPair<int, bool>> last;
    for (const QPair<int, bool> &lamp : lamps) {
        // Nothing collected in last has been applied yet at this point, so replaying the whole
        // list from its start applies no entry twice.
        if (lamp.first < Muting1 || lamp.first > Lockout) {
            // A kind that sets all four lamps: every call counts.
            for (const QPair<int, bool> &each : lamps)
                setAuxLamp(each.first, each.second);
            return;
        }
        // Muting n and reset n share a lamp.
        const auto sameLamp = [&lamp](const QPair<int, bool> &other) {
            const auto shared = [](int kind) { return kind == Reset1 ? Muting1 : kind == Reset2 ? Muting2 : kind; };
            return shared(other.first) == shared(lamp.first);
        };
        // An earlier entry for the same lamp is dropped before the new one goes in, so last holds
        // at most one per lamp.
        last.erase(std::remove_if(last.begin(), last.end(), sameLamp), last.end());
        last.append(lamp);
    }
    for (const QPair<int, bool> &lamp : qAsConst(last))
        setAuxLamp(lamp.first, lamp.second);
}

// Both settings count as false when missing or not boolean. The angular velocity flag takes effect
// at the next setAngularVelocity call; nothing is shown or hidden for it here.
void InputOutputWidget::applyProfile(const QJsonObject &profile)
{
    const QJsonValue visible = profile.value(QStringLiteral("isVisible"));
    const bool shown = visible.isBool() && visible.toBool();
    m_outputGroupBox->setVisible(shown);
    m_auxGroupBox->setVisible(shown);
    m_angularVelocityVisible = false;
    const QJsonValue angular = profile.value(QStringLiteral("isEncoderAngleVelocitySpeedVisibleEnable"));
    if (angular.isBool())
        m_angularVelocityVisible = angular.toBool();
}

// Also run by the constructor, so it may not assume the strip has been shown. The area column
// stays visible with 0, while error number, messages, speed and pattern are hidden. The middle
// lamp goes back to its warning 1 caption.
void InputOutputWidget::resetIndicators()
{
    setAreaNumber(0);
    m_errorNumberWidget->hide();
    setErrorDetails(QString());
    m_speedGroupBox->hide();
    setAngularVelocity(0, false);
    m_patternGroupBox->hide();
    m_output2->show();
    showIdleLamp(m_output0, QStringLiteral("OSSD\n1/2"));
    showIdleLamp(m_output1, QStringLiteral("WARN\n1"));
    showIdleLamp(m_output2, QStringLiteral("WARN\n2"));
    for (QLabel *lamp : {m_mutResetOutput0, m_mutResetOutput1, m_cleanOutput, m_lockoutOutput})
        lamp->hide();
}

// Two runs of eight numbers share the same eight pictures: 179 gives 179 - 177 = 2 and 187 gives
// 187 - 185 = 2, both "contami65". 193 has a picture of its own, and other numbers return a null
// pixmap.
QPixmap InputOutputWidget::contaminationPixmap(int errorNumber) const
{
    static const char *const names[] = {"contami0", "contami30", "contami65", "contami100", "contami135",
        "contami170", "contami205", "contami240"};
    QString name;
    if (errorNumber >= 177 && errorNumber <= 184)
        name = QLatin1String(names[errorNumber - 177]);
    else if (errorNumber >= 185 && errorNumber <= 192)
        name = QLatin1String(names[errorNumber - 185]);
    else if (errorNumber == 193)
        name = QStringLiteral("contami_all");
    else
        return QPixmap();
    // Stored by name rather than number, so both runs use one scaled copy.
    auto picture = m_contaminationPictures.constFind(name);
    if (picture == m_contaminationPictures.constEnd()) {
        picture = m_contaminationPictures.insert(name, QPixmap(QStringLiteral(":/InputOutputWidget/") + name)
            .scaled(98, 98, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return *picture;
}
