#pragma once

#include <QHash>
#include <QJsonObject>
#include <QPair>
#include <QPixmap>
#include <QVector>
#include <QWidget>

class QGroupBox;
class QLabel;

// The strip of lamps and values the monitor page lays over its scan view: the OSSD and warning
// outputs, muting, reset, cleaning and lockout lamps, the area number, the error number with
// its text and, with encoder inputs, velocity, angular velocity and pattern number.
class InputOutputWidget : public QWidget
{
    Q_OBJECT

public:
    enum AuxLampType { Muting1 = 0, Muting2 = 1, Reset1 = 2, Reset2 = 3, Clean = 4, Lockout = 5 };
    Q_ENUM(AuxLampType)

    explicit InputOutputWidget(QWidget *parent = nullptr);

    void setAreaNumber(int number);
    void setErrorNumber(int number);
    void setErrorDetails(const QString &text);
    void setDetails(const QString &text);
    void setVelocity(int value, bool visible);
    void setAngularVelocity(int value, bool visible);
    void setPatternNumber(int number, bool visible);
    void setOssdLamp(int index, bool on);
    void setWarningLamp(int index, bool on);
    void setAuxLamp(int kind, bool visible);
    // The lamps in turn, as setAuxLamp one after the other leaves them; a lamp that two kinds
    // share (muting and reset) is painted once, as the last of them leaves it.
    void setAuxLamps(const QVector<QPair<int, bool>> &lamps);
    void applyProfile(const QJsonObject &profile);
    void resetIndicators();
    QPixmap contaminationPixmap(int errorNumber) const;

    bool isDualProtection() const { return m_dualProtection; }
    bool isAngularVelocityVisible() const { return m_angularVelocityVisible; }

public slots:
    void encoderInputEnabled(bool value);
    void dualProtectionEnabled(bool value);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslateUi();
    QLabel *titleLabel(const QString &name, QWidget *parent);
    QLabel *valueLabel(const QString &name, int pointSize, QWidget *parent);
    QLabel *lampLabel(const QString &name, QWidget *parent);
    static QPixmap drawLampText(const QPixmap &lamp, const QString &caption, const QColor &pen);
    void paintLamp(QLabel *label, const QPixmap &lamp, const QString &caption);
    // The red lamp when on, else the green one.
    const QPixmap &stateLamp(bool on);
    // The grey lamp of an output at rest.
    const QPixmap &idleLamp();
    void showIdleLamp(QLabel *label, const QString &caption);

    QPixmap m_red;
    QPixmap m_green;
    QPixmap m_gray;
    // The lamps repaint for every scan: each captioned picture is painted once, and a label
    // that already shows the picture is left alone.
    QHash<QPair<qint64, QString>, QPixmap> m_captionedLamps;
    QHash<QLabel *, qint64> m_shownLamps;
    // The outputs waiting for their grey lamp until the strip's first show, with their captions.
    QHash<QLabel *, QString> m_idleLamps;
    bool m_everShown = false;
    // The contamination pictures, scaled once each.
    mutable QHash<QString, QPixmap> m_contaminationPictures;
    bool m_dualProtection = false;
    bool m_angularVelocityVisible = false;

    QGroupBox *m_outputGroupBox = nullptr;
    QLabel *m_output0 = nullptr;
    QLabel *m_output1 = nullptr;
    QLabel *m_output2 = nullptr;
    QWidget *m_areaNumberWidget = nullptr;
    QLabel *m_areaNumberTitle = nullptr;
    QLabel *m_areaNumber = nullptr;
    QWidget *m_errorNumberWidget = nullptr;
    QLabel *m_errorNumberTitle = nullptr;
    QLabel *m_errorNumber = nullptr;
    QGroupBox *m_speedGroupBox = nullptr;
    QLabel *m_velocityTitle = nullptr;
    QLabel *m_velocity = nullptr;
    QWidget *m_angleVelocityWidget = nullptr;
    QLabel *m_angleVelocityTitle = nullptr;
    QLabel *m_angleVelocity = nullptr;
    QGroupBox *m_patternGroupBox = nullptr;
    QLabel *m_patternNumberTitle = nullptr;
    QLabel *m_patternNumber = nullptr;
    QGroupBox *m_auxGroupBox = nullptr;
    QLabel *m_lockoutOutput = nullptr;
    QLabel *m_mutResetOutput1 = nullptr;
    QLabel *m_mutResetOutput0 = nullptr;
    QLabel *m_cleanOutput = nullptr;
    QGroupBox *m_errMessageGroupBox = nullptr;
    QLabel *m_errorMessageTitle = nullptr;
    QLabel *m_errorMessage = nullptr;
    bool m_detailsTitle = false;
};
