#pragma once

#include "sensor/information/sensorinformationdata.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;

// The contamination panel of the diagnostic page: a picture of the scanner with each of the
// eight window channels drawn normal, warning or error, beside a legend of the three colours.
// The picture is composed again only when a channel changes. A panel made with WhenShown
// composes it only while it is on show: changes met while hidden wait for its next show.
class ContaminationDiagnosticWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ChannelCount = 8;

    enum class Composing { AtOnce, WhenShown };

    explicit ContaminationDiagnosticWidget(QWidget *parent = nullptr, Composing composing = Composing::AtOnce);

    void setSensorInformation(const SensorInformationData &data);
    static QPixmap channelPixmap(int channel, int state);
    void redraw();

    std::array<int, ChannelCount> channelStates() const { return m_states; }
    // Whether the picture shown lags behind the channels until the next show.
    bool isPictureStale() const { return m_pictureStale; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslateUi();
    void composeOrMarkStale();

    QGroupBox *m_groupBox = nullptr;
    QLabel *m_noText = nullptr;
    QLabel *m_warningText = nullptr;
    QLabel *m_errorText = nullptr;
    QLabel *m_colons[3] = {};
    QLabel *m_image = nullptr;
    std::array<int, ChannelCount> m_states{};
    Composing m_composing = Composing::AtOnce;
    bool m_pictureStale = false;
};
