#include "areas/canvas/plotareaform.h"

#include <QDial>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotframe.h"
#include "areas/canvas/scene.h"
#include "settings/shared/uiprompts.h"
#include "settings/shared/resourceicon.h"

namespace {

constexpr int kZoomSliderMaximum = 8000;
// The width of the pointer read-out while its texts fit in it.
constexpr int kMousePositionWidth = 220;

struct LegendEntry
{
    const char *colorName;
    const char *titleName;
    const char *style;
};

const LegendEntry kLegendEntries[5] = {
    {"protect1Color", "protect1Title", "background-color: rgb(0, 0, 255);"},
    {"protect2Color", "protect2Title", "background-color: rgb(0, 255, 0);"},
    {"protect3Color", "label_2", "background-color: rgb(0, 255, 255);"},
    {"label_3", "label_4", "background-color: rgb(255, 0, 255);"},
    {"label_5", "label_6", "background-color: rgb(0, 0, 128);"},
};

QToolButton *panelToolButton(QWidget *parent, const char *name, const QIcon &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMaximumSize(32, 32);
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setIcon(icon);
    return button;
}

} // namespace

PlotAreaForm::PlotAreaForm(QWidget *parent)
    : QWidget(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    qRegisterMetaType<DrawToolFrame::OperationType>("DrawToolFrame::OperationType");
    buildWidgets();

    m_pauseButton->hide();
    m_detectionLegend->hide();
    m_zoomSlider->setMaximum(kZoomSliderMaximum);
    if (m_drawFrame && m_operationType == DrawToolFrame::AddOperation)
        m_drawFrame->setAddChecked(true);

    if (m_plot) {
        connect(m_plot.data(), &PlotFrame::plotMoved, this, &PlotAreaForm::plotMoved);
        connect(m_plot.data(), qOverload<QPointF>(&PlotFrame::plotClicked), this,
                qOverload<QPointF>(&PlotAreaForm::plotMouseClicked));
        connect(m_plot.data(), qOverload<QPointF, QPointF>(&PlotFrame::plotClicked), this,
                qOverload<QPointF, QPointF>(&PlotAreaForm::plotMouseClicked));
        connect(m_plot.data(), &PlotFrame::mouseMoved, this, &PlotAreaForm::plotMouseMoved);
        connect(m_plot.data(), &PlotFrame::zoomChanged, this, &PlotAreaForm::plotZoomUpdated);
        connect(m_plot.data(), qOverload<QString, bool>(&PlotFrame::performance), this,
                qOverload<QString, bool>(&PlotAreaForm::performance));
        connect(m_plot.data(), qOverload<QString, int>(&PlotFrame::performance), this,
                qOverload<QString, int>(&PlotAreaForm::performance));
        connect(m_plot.data(), qOverload<QString>(&PlotFrame::performance), this,
                qOverload<QString>(&PlotAreaForm::performance));
    }

    connect(m_rotationDial, &QDial::valueChanged, this, [this](int value) { setSensorRotation(value); });
    connect(m_rotationSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &PlotAreaForm::setSensorRotation);
    connect(m_flipButton, &QToolButton::toggled, this, &PlotAreaForm::setSensorFlipped);

    updatePauseToolTip();
    connect(m_pauseButton, &QToolButton::toggled, this, [this](bool checked) {
        updatePauseToolTip();
        emit plotActive(!checked);
    });

    connect(m_zoomInButton, &QToolButton::clicked, this, &PlotAreaForm::zoomIn);
    connect(m_zoomOutButton, &QToolButton::clicked, this, &PlotAreaForm::zoomOut);
    connect(m_zoomFitButton, &QToolButton::clicked, this, &PlotAreaForm::zoomFit);
    connect(m_zoomSlider, &QSlider::valueChanged, this, &PlotAreaForm::zoomValueChanged);

    if (m_plot) {
        m_plot->addDrawingObject(&m_circle);
        m_plot->addDrawingObject(&m_line);
        m_plot->addDrawingObject(&m_multiLine);
        m_plot->addDrawingObject(&m_square);
    }

    connect(&m_line, &DrawingObjectLine::onLineDrawn, this, &PlotAreaForm::lineDrawn);
    connect(&m_multiLine, &DrawingObjectMultiLine::onLineDrawn, this, &PlotAreaForm::lineDrawn);
    connect(&m_square, &DrawingObjectSquare::onSquareDrawn, this, &PlotAreaForm::squareDrawn);
    connect(&m_circle, &DrawingObjectCircle::onCircleDrawn, this, &PlotAreaForm::circleDrawn);

    if (m_drawFrame) {
        DrawToolFrame *frame = m_drawFrame.data();
        connect(frame, &DrawToolFrame::undoTriggered, this, &PlotAreaForm::undoTriggered);
        connect(frame, &DrawToolFrame::redoTriggered, this, &PlotAreaForm::redoTriggered);
        if (m_plot) {
            connect(frame, &DrawToolFrame::handEnabled, m_plot.data(), &PlotFrame::setDragMode);
            connect(frame, &DrawToolFrame::cursorEnabled, m_plot.data(), &PlotFrame::setSelectionMode);
        }
        connect(frame, &DrawToolFrame::lineEnabled, this, &PlotAreaForm::setLineEnabled);
        connect(frame, &DrawToolFrame::multiLineEnabled, this, &PlotAreaForm::setMultiLineEnabled);
        connect(frame, &DrawToolFrame::squareEnabled, this, &PlotAreaForm::setSquareEnabled);
        connect(frame, &DrawToolFrame::circleEnabled, this, &PlotAreaForm::setCircleEnabled);
        connect(frame, &DrawToolFrame::addOperation, this, &PlotAreaForm::addOperation);
        connect(frame, &DrawToolFrame::removeOperation, this, &PlotAreaForm::removeOperation);
        connect(frame, &DrawToolFrame::teachingOperation, this, &PlotAreaForm::setTeachingType);
        connect(frame, &DrawToolFrame::zoneCopied, this, &PlotAreaForm::onRegionCopied);
        connect(frame, &DrawToolFrame::zoneCut, this, &PlotAreaForm::onRegionCut);
        connect(frame, &DrawToolFrame::zonePasted, this, &PlotAreaForm::onRegionPasted);
        connect(frame, &DrawToolFrame::zoneDeleted, this, &PlotAreaForm::onRegionDeleted);
        connect(frame, &DrawToolFrame::lineReady, this, &PlotAreaForm::lineDrawn);
        connect(frame, &DrawToolFrame::squareReady, this, &PlotAreaForm::squareDrawn);
        connect(frame, &DrawToolFrame::circleReady, this, &PlotAreaForm::circleDrawn);
        connect(frame, &DrawToolFrame::arcReady, this, &PlotAreaForm::arcDrawn);
    }

    m_contamiWidget->hide();
}

PlotAreaForm::~PlotAreaForm()
{
    // The drawing tools die before the scene that holds their preview items: take the items
    // off the scene first so that it does not delete them a second time.
    for (DrawingObject *object : {static_cast<DrawingObject *>(&m_circle), static_cast<DrawingObject *>(&m_line),
                                  static_cast<DrawingObject *>(&m_multiLine),
                                  static_cast<DrawingObject *>(&m_square)}) {
        QGraphicsItem *item = object->graphicsItem();
        if (item && item->scene())
            item->scene()->removeItem(item);
    }
}

void PlotAreaForm::buildWidgets()
{
    setObjectName(QStringLiteral("PlotAreaForm"));
    resize(929, 346);
    setMinimumWidth(600);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    auto *plot = new PlotFrame(this);
    plot->setObjectName(QStringLiteral("plotWidget"));
    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *drawFrame = new DrawToolFrame(this, DrawToolFrame::PopupBuilding::WhenFirstOpened);
    drawFrame->setObjectName(QStringLiteral("drawFrame"));
    top->addWidget(plot, 1);
    top->addWidget(drawFrame);
    outer->addLayout(top, 1);
    m_plot = plot;
    m_drawFrame = drawFrame;

    // The contamination indicator sits in the top left corner of the canvas.
    m_contamiWidget = new QWidget(plot->view() ? static_cast<QWidget *>(plot->view()) : plot);
    m_contamiWidget->setObjectName(QStringLiteral("contamiWidget"));
    m_contamiWidget->setMinimumSize(110, 110);
    auto *contamiLayout = new QVBoxLayout(m_contamiWidget);
    contamiLayout->setContentsMargins(10, 10, 0, 0);
    m_contamiLabel = new QLabel(m_contamiWidget);
    m_contamiLabel->setObjectName(QStringLiteral("contamiLabel"));
    m_contamiLabel->setMinimumSize(100, 100);
    m_contamiLabel->setFrameShape(QFrame::NoFrame);
    m_contamiLabel->setMargin(0);
    m_contamiLabel->setStyleSheet(QString());
    contamiLayout->addWidget(m_contamiLabel);
    contamiLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_contamiWidget->move(0, 0);
    m_contamiWidget->adjustSize();

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(buildLegend());
    bottom->addWidget(buildMousePosition());
    auto *filler = new QLabel(this);
    filler->setObjectName(QStringLiteral("label"));
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bottom->addWidget(filler, 1);
    m_pauseButton = panelToolButton(
        this, "pauseButton",
        ResourceIcon::twoState(QStringLiteral(":/PlotWidget/pause"), QStringLiteral(":/PlotWidget/play")));
    m_pauseButton->setCheckable(true);
    m_pauseButton->setEnabled(false);
    bottom->addWidget(m_pauseButton);
    bottom->addWidget(buildPosturePanel());
    bottom->addWidget(buildZoomControls());
    outer->addLayout(bottom);
    retranslate();
}

QWidget *PlotAreaForm::buildLegend()
{
    m_detectionLegend = new QFrame(this);
    m_detectionLegend->setObjectName(QStringLiteral("detectionLegend"));
    m_detectionLegend->setFrameShape(QFrame::Box);
    m_detectionLegend->setLineWidth(1);
    m_detectionLegend->setMinimumHeight(60);
    auto *grid = new QGridLayout(m_detectionLegend);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(1, 1, 1, 1);
    for (int i = 0; i < 5; ++i) {
        auto *entry = new QFrame(m_detectionLegend);
        entry->setObjectName(QStringLiteral("detectionLegendP%1").arg(i + 1));
        auto *row = new QHBoxLayout(entry);
        row->setContentsMargins(0, 0, 0, 0);
        auto *color = new QLabel(entry);
        color->setObjectName(QLatin1String(kLegendEntries[i].colorName));
        color->setFixedSize(20, 20);
        color->setStyleSheet(QLatin1String(kLegendEntries[i].style));
        auto *title = new QLabel(entry);
        title->setObjectName(QLatin1String(kLegendEntries[i].titleName));
        row->addWidget(color);
        row->addWidget(title);
        grid->addWidget(entry, i / 3, i % 3);
        m_legendEntries[i] = entry;
        m_legendTitles[i] = title;
    }
    return m_detectionLegend;
}

QWidget *PlotAreaForm::buildMousePosition()
{
    m_mousePosGroup = new QGroupBox(this);
    m_mousePosGroup->setObjectName(QStringLiteral("mousePosGroup"));
    m_mousePosGroup->setFixedWidth(kMousePositionWidth);
    m_mousePosGroup->setFlat(false);
    m_mousePosGroup->setCheckable(false);
    QFont bold = m_mousePosGroup->font();
    bold.setBold(true);
    m_mousePosGroup->setFont(bold);
    auto *groupLayout = new QVBoxLayout(m_mousePosGroup);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(m_mousePosGroup);
    frame->setObjectName(QStringLiteral("frame"));
    auto *grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(1, 1, 1, 1);
    QFont normal = bold;
    normal.setBold(false);
    auto label = [&](const char *name, int row, int column) {
        auto *l = new QLabel(frame);
        l->setObjectName(QLatin1String(name));
        l->setFont(normal);
        grid->addWidget(l, row, column);
        return l;
    };
    m_xLabel = label("x_mm", 0, 0);
    m_yLabel = label("y_mm", 0, 1);
    m_radiusLabel = label("radius_mm", 1, 0);
    m_angleLabel = label("angle_deg", 1, 1);
    m_stepLabel = label("step", 2, 0);
    groupLayout->addWidget(frame);
    return m_mousePosGroup;
}

QWidget *PlotAreaForm::buildPosturePanel()
{
    m_sensorPosturePanel = new QWidget(this);
    m_sensorPosturePanel->setObjectName(QStringLiteral("sensorPosturePanel"));
    m_sensorPosturePanel->setFixedWidth(150);
    auto *row = new QHBoxLayout(m_sensorPosturePanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_rotationDial = new QDial(m_sensorPosturePanel);
    // Small, so that the spin box keeps room for "359.99°" within the panel.
    m_rotationDial->setMaximumSize(30, 30);
    m_rotationDial->setObjectName(QStringLiteral("sensorRotationDial"));
    m_rotationDial->setRange(0, 359);
    m_rotationDial->setWrapping(true);
    m_rotationDial->setInvertedAppearance(true);
    m_rotationSpin = new QDoubleSpinBox(m_sensorPosturePanel);
    m_rotationSpin->setObjectName(QStringLiteral("sensorRotationSpin"));
    m_rotationSpin->setRange(0.0, 359.99);
    m_rotationSpin->setSingleStep(1.0);
    m_rotationSpin->setDecimals(2);
    m_rotationSpin->setSuffix(QStringLiteral("°"));
    m_rotationSpin->setMinimumWidth(m_rotationSpin->sizeHint().width());
    m_flipButton = panelToolButton(
        m_sensorPosturePanel, "flipButton",
        ResourceIcon::twoState(QStringLiteral(":/PlotWidget/flip_forward"), QStringLiteral(":/PlotWidget/flip_backward")));
    m_flipButton->setCheckable(true);
    row->addWidget(m_rotationDial);
    row->addWidget(m_rotationSpin);
    row->addWidget(m_flipButton);
    return m_sensorPosturePanel;
}

QWidget *PlotAreaForm::buildZoomControls()
{
    auto *zoom = new QWidget(this);
    zoom->setObjectName(QStringLiteral("zoomControlWidget"));
    zoom->setMinimumSize(140, 46);
    zoom->setMaximumWidth(200);
    auto *row = new QHBoxLayout(zoom);
    row->setContentsMargins(0, 0, 0, 0);
    auto *line = new QFrame(zoom);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    row->addWidget(line);
    m_zoomOutButton =
        panelToolButton(zoom, "zoomOutButton", ResourceIcon::get(QStringLiteral(":/PlotWidget/zoom_out")));
    m_zoomOutButton->setAutoRepeat(true);
    m_zoomSlider = new QSlider(Qt::Horizontal, zoom);
    m_zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    m_zoomSlider->setRange(1, 14000);
    m_zoomSlider->setMinimumWidth(50);
    m_zoomSlider->setMaximumWidth(200);
    m_zoomInButton = panelToolButton(zoom, "zoomInButton", ResourceIcon::get(QStringLiteral(":/PlotWidget/zoom_in")));
    m_zoomInButton->setAutoRepeat(true);
    m_zoomFitButton = panelToolButton(zoom, "zoomFitButton", ResourceIcon::get(QStringLiteral(":/PlotWidget/fit")));
    row->addWidget(m_zoomOutButton);
    row->addWidget(m_zoomSlider, 1);
    row->addWidget(m_zoomInButton);
    row->addWidget(m_zoomFitButton);
    return zoom;
}

void PlotAreaForm::retranslate()
{
    setWindowTitle(tr("Plot Area"));
    const QString titles[5] = {tr("Protection1"), tr("Protection2"), tr("Protection3"), tr("Protection4"),
                               tr("Protection5")};
    for (int i = 0; i < 5; ++i)
        m_legendTitles[i]->setText(titles[i]);
    m_mousePosGroup->setTitle(tr("Mouse position"));
    m_xLabel->setText(tr("X : --"));
    m_yLabel->setText(tr("Y : --"));
    m_radiusLabel->setText(tr("Radius : --"));
    m_angleLabel->setText(tr("Angle : --"));
    m_stepLabel->setText(tr("Step : --"));
    fitMousePosition(true);
    m_rotationDial->setToolTip(tr("Canvas rotation"));
    m_rotationSpin->setToolTip(tr("Canvas rotation"));
    m_flipButton->setToolTip(tr("Canvas flip"));
    m_zoomOutButton->setToolTip(tr("Zoom out"));
    m_zoomInButton->setToolTip(tr("Zoom in"));
    m_zoomFitButton->setToolTip(tr("Zoom fit"));
}

void PlotAreaForm::updatePauseToolTip()
{
    m_pauseButton->setToolTip(m_pauseButton->isChecked() ? tr("Start update") : tr("Pause"));
}

void PlotAreaForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        updatePauseToolTip();
    }
}

DrawToolFrame::OperationType PlotAreaForm::operationType() const
{
    return m_operationType;
}

bool PlotAreaForm::addPtEnabled() const
{
    return m_addPtEnabled;
}

bool PlotAreaForm::removePtEnabled() const
{
    return m_removePtEnabled;
}

bool PlotAreaForm::selectEnabled() const
{
    return m_selectEnabled;
}

bool PlotAreaForm::lineEnabled() const
{
    return m_lineEnabled;
}

bool PlotAreaForm::squareEnabled() const
{
    return m_squareEnabled;
}

bool PlotAreaForm::circleEnabled() const
{
    return m_circleEnabled;
}

bool PlotAreaForm::teachingEnabled() const
{
    return m_teachingEnabled;
}

double PlotAreaForm::itemRotation() const
{
    const double rotation = m_plot ? m_plot->sensorRotation() : 0.0;
    return isSensorFlipped() ? 360.0 - rotation : rotation;
}

void PlotAreaForm::addItem(QGraphicsItem *item)
{
    if (!item || !m_plot || !m_plot->scene())
        return;
    item->setTransform(m_transform);
    item->setRotation(itemRotation());
    m_items.append(item);
    m_plot->scene()->addItem(item);
}

void PlotAreaForm::removeItem(QGraphicsItem *item)
{
    if (!item || !m_plot || !m_plot->scene())
        return;
    if (item->scene() != m_plot->scene())
        return;
    m_plot->scene()->removeItem(item);
    m_items.removeOne(item);
}

bool PlotAreaForm::isSensorFlipped() const
{
    return m_transform == QTransform::fromScale(1.0, -1.0);
}

double PlotAreaForm::sensorRotation() const
{
    return m_plot ? m_plot->sensorRotation() : 0.0;
}

int PlotAreaForm::zoomLevel() const
{
    return m_plot ? m_plot->zoomLevel() : 0;
}

QPixmap PlotAreaForm::grabPlot() const
{
    return m_plot ? m_plot->grabPlot() : QPixmap();
}

void PlotAreaForm::setAddButtonChecked(bool checked)
{
    if (!m_drawFrame)
        return;
    m_drawFrame->setAddChecked(checked);
    // The strip may have been showing that button already, and then nothing toggled: the
    // operation follows the button the user sees either way.
    m_operationType = checked ? DrawToolFrame::AddOperation : DrawToolFrame::RemoveOperation;
}

bool PlotAreaForm::isTeachingButtonChecked() const
{
    return m_drawFrame && m_drawFrame->isTeachingChecked();
}

void PlotAreaForm::setTeachingAvailable(bool available)
{
    if (!m_drawFrame)
        return;
    m_drawFrame->setTeachingButtonEnabled(available);
    if (!available) {
        m_teachingEnabled = false;
        emit onTeachingEnabled(false);
        m_drawFrame->setTeachingChecked(false);
    }
}

void PlotAreaForm::setXPositionText(const QString &text)
{
    m_xLabel->setText(text);
    fitMousePosition(false);
}

void PlotAreaForm::setYPositionText(const QString &text)
{
    m_yLabel->setText(text);
    fitMousePosition(false);
}

void PlotAreaForm::setRadiusText(const QString &text)
{
    m_radiusLabel->setText(text);
    fitMousePosition(false);
}

void PlotAreaForm::setAngleText(const QString &text)
{
    m_angleLabel->setText(text);
    fitMousePosition(false);
}

void PlotAreaForm::setStepText(const QString &text)
{
    m_stepLabel->setText(text);
    fitMousePosition(false);
}

void PlotAreaForm::fitMousePosition(bool fresh)
{
    // The read-out keeps its width of 220 pixels while its texts fit; it widens for texts that do not
    // and never narrows under the pointer. A language starts afresh with room for wide read-outs
    // (the pages replace "--" with the value and its unit).
    int width = fresh ? kMousePositionWidth : m_mousePosGroup->maximumWidth();
    if (fresh) {
        const std::pair<QLabel *, const char *> samples[] = {{m_xLabel, "-28284[mm]"},
                                                             {m_yLabel, "-28284[mm]"},
                                                             {m_radiusLabel, "28284[mm]"},
                                                             {m_angleLabel, "359.75[deg]"},
                                                             {m_stepLabel, "1080"}};
        QStringList shown;
        for (const auto &sample : samples) {
            shown << sample.first->text();
            sample.first->setText(QString(shown.last()).replace(QLatin1String("--"), QLatin1String(sample.second)));
        }
        width = qMax(width, m_mousePosGroup->minimumSizeHint().width());
        for (int i = 0; i < shown.size(); ++i)
            samples[i].first->setText(shown.at(i));
    }
    width = qMax(width, m_mousePosGroup->minimumSizeHint().width());
    if (width != m_mousePosGroup->maximumWidth() || width != m_mousePosGroup->minimumWidth())
        m_mousePosGroup->setFixedWidth(width);
}

void PlotAreaForm::hideSensorPosturePanel()
{
    m_sensorPosturePanel->hide();
}

void PlotAreaForm::hideMousePositionGroup()
{
    m_mousePosGroup->hide();
}

void PlotAreaForm::hideDrawFrame()
{
    if (m_drawFrame)
        m_drawFrame->hide();
}

void PlotAreaForm::showProtectionLegend(int count)
{
    m_detectionLegend->show();
    for (int i = 0; i < 5; ++i)
        m_legendEntries[i]->setVisible(count >= i + 1);
    setMinimumWidth(500);
}

void PlotAreaForm::setClock(std::function<QDateTime()> clock)
{
    if (clock)
        m_clock = std::move(clock);
}

PlotFrame *PlotAreaForm::plotFrame() const
{
    return m_plot.data();
}

DrawToolFrame *PlotAreaForm::drawToolFrame() const
{
    return m_drawFrame.data();
}

void PlotAreaForm::setContaminationActive(bool active)
{
    m_contamiWidget->setVisible(active);
    if (active)
        m_contamiWidget->raise();
}

void PlotAreaForm::setContaminationIcon(QPixmap image)
{
    if (image.isNull()) {
        m_contamiLabel->setStyleSheet(QString());
        m_contamiLabel->setFrameShape(QFrame::NoFrame);
    } else {
        m_contamiLabel->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        m_contamiLabel->setFrameShape(QFrame::Panel);
    }
    m_contamiLabel->setPixmap(image);
}

void PlotAreaForm::setDrawFrameEnabled(bool enabled)
{
    if (m_drawFrame)
        m_drawFrame->setEnabled(enabled);
    if (m_plot)
        m_plot->setEnabled(enabled);
}

void PlotAreaForm::setAddPtEnabled(bool addEnabled)
{
    m_addPtEnabled = addEnabled;
    m_operationType = DrawToolFrame::AddOperation;
}

void PlotAreaForm::setRemovePtEnabled(bool removeEnabled)
{
    Q_UNUSED(removeEnabled)
    m_operationType = DrawToolFrame::RemoveOperation;
}

void PlotAreaForm::setSelectEnabled(bool selectEnabled)
{
    m_selectEnabled = selectEnabled;
    if (m_lineEnabled)
        m_line.setEnabled(false);
    if (m_multiLineEnabled)
        m_multiLine.setEnabled(false);
    if (m_circleEnabled)
        m_circle.setEnabled(false);
    if (m_squareEnabled)
        m_square.setEnabled(false);
}

void PlotAreaForm::setLineEnabled(bool lineEnabled)
{
    m_lineEnabled = lineEnabled;
    m_line.setEnabled(lineEnabled);
}

void PlotAreaForm::setMultiLineEnabled(bool multiLineEnabled)
{
    m_multiLineEnabled = multiLineEnabled;
    m_multiLine.setEnabled(multiLineEnabled);
}

void PlotAreaForm::setSquareEnabled(bool squareEnabled)
{
    m_squareEnabled = squareEnabled;
    m_square.setEnabled(squareEnabled);
}

void PlotAreaForm::setCircleEnabled(bool circleEnabled)
{
    m_circleEnabled = circleEnabled;
    m_circle.setEnabled(circleEnabled);
}

void PlotAreaForm::setTeachingEnabled(bool teachingEnabled)
{
    m_teachingEnabled = teachingEnabled;
}

void PlotAreaForm::zoomIn()
{
    if (m_plot)
        m_plot->zoomIn();
}

void PlotAreaForm::zoomOut()
{
    if (m_plot)
        m_plot->zoomOut();
}

void PlotAreaForm::zoomFit()
{
    if (m_plot)
        m_plot->zoomFit();
}

void PlotAreaForm::centerView(QPointF point)
{
    if (m_plot)
        m_plot->centerView(point);
}

void PlotAreaForm::setSensorMaxRange(int range)
{
    if (m_plot)
        m_plot->setSensorMaxRange(range);
}

void PlotAreaForm::setAreaMaxRange(int range)
{
    if (m_plot)
        m_plot->setAreaMaxRange(range);
    if (m_drawFrame)
        m_drawFrame->setMaxRange(range);
}

void PlotAreaForm::setAreaMinRange(int range)
{
    if (m_plot)
        m_plot->setAreaMinRange(range);
}

void PlotAreaForm::setSensorOpening(int opening)
{
    if (m_plot)
        m_plot->setSensorOpening(opening);
}

void PlotAreaForm::setZoomLevel(int value)
{
    if (!m_plot)
        return;
    m_plot->setZoomLevel(value);
    emit zoomLevelChanged(value);
}

void PlotAreaForm::setTotalSteps(int value)
{
    if (m_drawFrame)
        m_drawFrame->setTotalSteps(value);
}

void PlotAreaForm::screenshotButtonClicked()
{
    const QString proposed = QDir::currentPath() + QLatin1Char('/')
                             + m_clock().toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss_zzz")) + QStringLiteral(".png");
    const QString fileName = UiPrompts::instance()->saveFileName(this, tr("Save canvas image"), proposed,
                                                                 tr("Image File (*.png)"));
    if (fileName.isEmpty())
        return;
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    const QPixmap image = grabPlot();
    // The image goes through a file that takes the name only when it is complete: a small image
    // still waits in the file's buffer when it is written, and only a flush tells whether it
    // reached the disk. The format follows the name's suffix.
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    QSaveFile file(fileName);
    const bool saved = !image.isNull() && !format.isEmpty() && file.open(QIODevice::WriteOnly)
        && image.save(&file, format.constData()) && file.flush() && file.commit();
    if (!saved)
        UiPrompts::instance()->warning(this, tr("Save canvas image"),
                                       tr("The canvas image could not be saved as \"%1\".")
                                           .arg(QDir::toNativeSeparators(fileName)));
}

void PlotAreaForm::setSensorRotation(double rotation)
{
    if (!m_plot)
        return;
    const bool dialBlocked = m_rotationDial->blockSignals(true);
    m_rotationDial->setValue(int(rotation));
    const bool spinBlocked = m_rotationSpin->blockSignals(true);
    // Setting the value the spin box already holds would reformat the text the user is typing.
    if (m_rotationSpin->value() != m_rotationSpin->valueFromText(m_rotationSpin->textFromValue(rotation)))
        m_rotationSpin->setValue(rotation);
    m_plot->setSensorRotation(rotation);
    const double itemAngle = itemRotation();
    for (QGraphicsItem *item : qAsConst(m_items))
        item->setRotation(itemAngle);
    emit sensorRotationChanged(rotation);
    m_rotationSpin->blockSignals(spinBlocked);
    m_rotationDial->blockSignals(dialBlocked);
}

void PlotAreaForm::setSensorFlipped(bool state)
{
    // The button's toggled signal comes back here once when the state changes.
    m_flipButton->setChecked(state);
    m_transform = state ? QTransform::fromScale(1.0, -1.0) : QTransform::fromScale(1.0, 1.0);
    if (m_plot)
        m_plot->setSensorFlipped(state);
    const double itemAngle = itemRotation();
    for (QGraphicsItem *item : qAsConst(m_items)) {
        item->setTransform(m_transform);
        item->setRotation(itemAngle);
    }
    emit sensorFlipped(state);
}

void PlotAreaForm::setCenterPos(QPointF pt)
{
    if (m_plot)
        m_plot->setCenterPos(pt);
}

void PlotAreaForm::setTeachingButtonClicked(bool value)
{
    if (m_drawFrame)
        m_drawFrame->setTeachingChecked(value);
}

void PlotAreaForm::setOperationType(DrawToolFrame::OperationType operationType)
{
    m_operationType = operationType;
}

void PlotAreaForm::plotZoomUpdated(int value)
{
    // The view announces a level change twice; the slider and the owners hear it once.
    if (value == m_announcedZoom)
        return;
    m_announcedZoom = value;
    {
        const QSignalBlocker blocker(m_zoomSlider);
        m_zoomSlider->setValue(value);
    }
    emit zoomLevelChanged(value);
}

void PlotAreaForm::zoomValueChanged(int value)
{
    if (m_plot)
        m_plot->setZoomLevel(value);
}

void PlotAreaForm::selectDrawn(QPointF start, QPointF end)
{
    emit onSelectReady(m_operationType, start, end);
}

void PlotAreaForm::lineDrawn(QPointF start, QPointF end)
{
    emit onLineReady(m_operationType, start, end);
}

void PlotAreaForm::squareDrawn(QVector<QPointF> points)
{
    emit onSquareReady(m_operationType, points);
}

void PlotAreaForm::circleDrawn(QPointF start, QPointF end)
{
    emit onCircleReady(m_operationType, start, end);
}

void PlotAreaForm::arcDrawn(QPointF center, double radius, double startAngle, double endAngle)
{
    emit onArcReady(m_operationType, center, radius, startAngle, endAngle);
}

void PlotAreaForm::addOperation(bool toggled)
{
    setAddPtEnabled(toggled);
}

void PlotAreaForm::removeOperation(bool toggled)
{
    setRemovePtEnabled(toggled);
}

void PlotAreaForm::setTeachingType(bool toggled)
{
    m_teachingEnabled = toggled;
    emit onTeachingEnabled(toggled);
}
