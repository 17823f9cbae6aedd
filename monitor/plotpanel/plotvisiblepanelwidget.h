#pragma once

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class AreaView;
class MeasurementPlotWidget;
class PlotVisiblePanelOnceWidget;
class QGroupBox;
class QVBoxLayout;
class QWidget;

namespace SafetyData {
class SafetySensorSettings;
}

// The monitor page's plot layer panel. "Zone View" shows or hides each protection and warning
// region of the page's area view, the reference (background) area and the measurement range;
// "Detection highlight" shows or hides the detection marks of each protection and warning
// output on the measurement plot, in colours the user picks. The picked colours are kept in
// "Settings.ini" from one run to the next.
class PlotVisiblePanelWidget : public QObject
{
    Q_OBJECT

public:
    explicit PlotVisiblePanelWidget(QObject *parent = nullptr);
    ~PlotVisiblePanelWidget() override;

    // Builds the panel widget on parent; forwards go to the area view while it lives and to the plot.
    void setupPanel(QWidget *parent, QPointer<AreaView> areaView, MeasurementPlotWidget *plot);
    QWidget *panelWidget() const { return m_panel; }

    // Rows for the configuration (null: one protection, two warnings, no reference row).
    void updateRows(SafetyData::SafetySensorSettings *settings);
    void retranslatePanel();
    // A product profile object: the detection group is shown only for a JSON true in
    // "isDetectionStepCheckBoxVisible".
    void setVisibleFlags(const QJsonObject &flags);
    // Hands every row's state to the area view and the plot again (after the shown area changed).
    void applyVisibility();

    int protectionCount() const { return m_protectionCount; }
    int warningCount() const { return m_warningCount; }
    QVector<QColor> protectionDetectionColors() const { return m_protectionDetectionColors; }
    QVector<QColor> warningDetectionColors() const { return m_warningDetectionColors; }

    static const QColor protectionZoneColor;
    static const QColor firstWarningZoneColor;
    static const QColor warningZoneColor;
    static const QColor referenceColor;
    static const QColor rangeColor;
    static const QColor defaultProtectionDetectionColor;
    static const QColor defaultWarningDetectionColor;

private:
    void loadDetectionColors();
    void saveDetectionColors() const;
    PlotVisiblePanelOnceWidget *newRow(QWidget *container, bool visible);
    void updateProtectionRows();
    void updateWarningRows();
    void retranslateFixedParts();
    QColor warningZoneColorFor(int index) const;

    QPointer<QWidget> m_panel;
    QGroupBox *m_zoneGroup = nullptr;
    QGroupBox *m_detectionGroup = nullptr;
    QWidget *m_protectionZoneContainer = nullptr;
    QVector<PlotVisiblePanelOnceWidget *> m_protectionZoneRows;
    QWidget *m_warningZoneContainer = nullptr;
    QVector<PlotVisiblePanelOnceWidget *> m_warningZoneRows;
    PlotVisiblePanelOnceWidget *m_referenceRow = nullptr;
    QWidget *m_protectionDetectionContainer = nullptr;
    QVector<PlotVisiblePanelOnceWidget *> m_protectionDetectionRows;
    QWidget *m_warningDetectionContainer = nullptr;
    QVector<PlotVisiblePanelOnceWidget *> m_warningDetectionRows;
    PlotVisiblePanelOnceWidget *m_rangeRow = nullptr;
    QVector<QColor> m_protectionDetectionColors;
    QVector<QColor> m_warningDetectionColors;
    const QString m_protectionColorsKey = QStringLiteral("DetectProColor");
    const QString m_warningColorsKey = QStringLiteral("DetectWraColor");
    int m_protectionCount = 0;
    int m_warningCount = 0;
    bool m_detectionGroupVisible = true;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QPointer<AreaView> m_areaView;
    QPointer<MeasurementPlotWidget> m_plot;
};
