/*
 * Shows the contamination state of the scanner's window channels as one picture built from layers,
 * next to a colour legend. New sensor data is reduced to an array of channel states and compared
 * with the one kept; only a difference leads on to composing. That step either redraws at once or,
 * for a hidden panel made with WhenShown, sets a stale flag that the next show event settles. The
 * kept states are thus current even while the picture is not.
 */
#include "monitor/diagnostic/contaminationdiagnosticwidget.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Side of the square canvas in pixels. The same square is cut from each layer, so the pictures
// must match this size to line up.
const int pictureSize = 256;

// A picture of the resources as QPixmap(name) loads it, but kept out of the pixmap cache: the
// panel draws its nine 256 x 256 pictures once per change, and the cache would hold them all
// (over 2 MiB) for the whole run.
QPixmap uncachedPixmap(const QString &name)
{
    return QPixmap::fromImage(QImage(name));
}

QLabel *legendLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    // The labels sit inside the bold group box and would inherit its weight without this.
    font.setBold(false);
    label->setFont(font);
    return label;
}

} // namespace

ContaminationDiagnosticWidget::ContaminationDiagnosticWidget(QWidget *parent, Composing composing)
    : QWidget(parent)
    , m_composing(composing)
{
    setObjectName(QStringLiteral("ContaminationDiagnosticWidget"));
    resize(257, 155);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    QFont bold = m_groupBox->font();
    bold.setBold(true);
    m_groupBox->setFont(bold);
    layout->addWidget(m_groupBox);

    auto *inner = new QHBoxLayout(m_groupBox);
    inner->setObjectName(QStringLiteral("horizontalLayout_6"));
    auto *legendColumn = new QVBoxLayout;
    legendColumn->setObjectName(QStringLiteral("verticalLayout"));
    auto *frame = new QFrame(m_groupBox);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    auto *grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_noText = legendLabel(QStringLiteral("label_2"), frame);
    m_warningText = legendLabel(QStringLiteral("label_3"), frame);
    m_errorText = legendLabel(QStringLiteral("label_4"), frame);
    const char *colonNames[3] = {"label", "label_9", "label_10"};
    const char *colourNames[3] = {"noColor", "warningColor", "errorColor"};
    const char *pictures[3] = {":/WireConnectionDialog/white", ":/WireConnectionDialog/yellow", ":/WireConnectionDialog/red"};
    QLabel *texts[3] = {m_noText, m_warningText, m_errorText};
    // The arrays run in parallel, one legend row per index. Rows 0, 1 and 2 follow the state
    // numbers that channelPixmap() reads as normal, warning and error.
    for (int row = 0; row < 3; ++row) {
        m_colons[row] = legendLabel(QLatin1String(colonNames[row]), frame);
        QLabel *colour = legendLabel(QLatin1String(colourNames[row]), frame);
        colour->setPixmap(QPixmap(QLatin1String(pictures[row])));
        grid->addWidget(texts[row], row, 0);
        grid->addWidget(m_colons[row], row, 1);
        grid->addWidget(colour, row, 2);
    }
    legendColumn->addWidget(frame);
    // Takes up the spare height, which keeps the legend frame at the top of its column.
    legendColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    inner->addLayout(legendColumn);

    m_image = new QLabel(m_groupBox);
    m_image->setObjectName(QStringLiteral("contamiImage"));
    m_image->setMinimumSize(0, 0);
    m_image->setMaximumHeight(320);
    m_image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    inner->addWidget(m_image);

    // The visible texts are set only there, so construction and a later language change share one
    // path.
    retranslateUi();
    m_states.fill(0);
    // A widget is not yet visible in its constructor, so with WhenShown this only marks the
    // picture stale. With AtOnce it draws every channel as normal, before any data has come.
    composeOrMarkStale();
}

void ContaminationDiagnosticWidget::retranslateUi()
{
    m_groupBox->setTitle(tr("Contamination status"));
    m_noText->setText(tr("No contamination"));
    m_warningText->setText(tr("Contamination warning"));
    m_errorText->setText(tr("Contamination error"));
    for (QLabel *colon : m_colons)
        colon->setText(tr(":"));
}

void ContaminationDiagnosticWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void ContaminationDiagnosticWidget::setSensorInformation(const SensorInformationData &data)
{
    std::array<int, ChannelCount> states{};
    for (int channel = 0; channel < ChannelCount; ++channel)
        states[channel] = data.contaminationLevels[channel];
    // Returning here leaves the stale flag alone: a picture still owed from an earlier change is
    // drawn at the next show.
    if (states == m_states)
        return;
    m_states = states;
    composeOrMarkStale();
}

void ContaminationDiagnosticWidget::composeOrMarkStale()
{
    // Nine pictures are decoded per composition: a hidden panel leaves that to its show.
    if (m_composing == Composing::WhenShown && !isVisible()) {
        // Several changes while hidden cost one composition, since only the latest states are
        // kept. isVisible() is also false while a parent is hidden, so a panel on a page not on
        // show waits too.
        m_pictureStale = true;
        return;
    }
    redraw();
}

void ContaminationDiagnosticWidget::showEvent(QShowEvent *event)
{
    // Composed before the first paint: the label's new size is laid out before the window's
    // repaint, which is sent with lower priority.
    if (m_pictureStale)
        redraw();
    QWidget::showEvent(event);
}

// Channels count from 1 here, states from 0: channel 3 with state 2 loads "Ch3Error". A state
// other than 1 or 2 falls back to the normal picture.
QPixmap ContaminationDiagnosticWidget::channelPixmap(int channel, int state)
{
    QString kind = QStringLiteral("Normal");
    if (state == 1)
        kind = QStringLiteral("Warning");
    else if (state == 2)
        kind = QStringLiteral("Error");
    return uncachedPixmap(QStringLiteral(":/SensorDiagnosticWidget/Ch%1%2").arg(channel).arg(kind));
}

void ContaminationDiagnosticWidget::redraw()
{
    // Cleared here and not in showEvent(), so that a direct call also settles a pending change and
    // the next show does not compose again.
    m_pictureStale = false;
    QPixmap picture(pictureSize, pictureSize);
    // A new pixmap has undefined contents, so it is cleared before the layers, which may not cover
    // it fully, are drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect area(0, 0, pictureSize, pictureSize);
    // The scanner goes first because the channels are painted over it.
    painter.drawPixmap(area, uncachedPixmap(QStringLiteral(":/SensorDiagnosticWidget/ContaminationSensor")), area);
    // The picture names start at 1 and the array at 0, so channel 1 reads m_states[0] and channel
    // 8 reads m_states[7].
    for (int channel = 1; channel <= ChannelCount; ++channel)
        painter.drawPixmap(area, channelPixmap(channel, m_states[channel - 1]), area);
    // Painting has to end before the label takes its copy of the picture.
    painter.end();
    m_image->setPixmap(picture);
}
