/*
 * Presents four settings as plain int and bool properties, each with a getter, a setter and a
 * change signal, while the widgets behind them stay private. Three of the values belong to editors
 * described by the JSON that initModel takes, so they depend on data known only at run time; the
 * compatibility mode has a plain check box. A language change can reach the page through
 * setLanguage or through changeEvent.
 */
#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
// A source file that calls an editor or stores one in a QPointer needs the full class, since the
// pointer has to be converted to QObject.
class WidgetManager;

// The master/slave function page: which device the configured scanner is (master 0 or a
// slave), the slave count, whether a slave drives its own safety outputs and the RV
// compatibility mode. The three editors come from the version's "master_slave" block.
class MasterSlaveSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MasterSlaveSettingWidget(QWidget *parent = nullptr);
    ~MasterSlaveSettingWidget() override;

    void initModel(const QJsonObject &description);

    int currentDevice() const;
    void setCurrentDevice(int value);
    int slaveCount() const;
    void setSlaveCount(int value);
    bool useOssdOutputs() const;
    void setUseOssdOutputs(bool value);
    bool isRVCompatibleModeChecked() const;
    void setRVCompatibleModeChecked(bool checked);
    void setRVCompatibleModeEnabled(bool enabled);

signals:
    void languageChanged(QString language);
    void actualCurrentDeviceChanged(int value);
    void actualSlaveCountChanged(int value);
    void actualUseOssdOutputChanged(bool value);
    void actualRVCompatibleModeChanged(bool value);

public slots:
    void setLanguage(const QString &language);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    WidgetManager *createEditor(const QJsonObject &description, QWidget *row);
    void initCurrentDevice(const QJsonObject &description);
    void initSlaveCount(const QJsonObject &description);
    void createOssdEditor(const QJsonObject &description);
    void onCurrentDeviceChanged(const QVariant &value);

    QGroupBox *m_group = nullptr;
    QWidget *m_currentDeviceRow = nullptr;
    QWidget *m_slaveCountRow = nullptr;
    QWidget *m_ossdRow = nullptr;
    QWidget *m_warningRow = nullptr;
    QWidget *m_compatibleRow = nullptr;
    QLabel *m_currentDeviceLabel = nullptr;
    QLabel *m_slaveCountLabel = nullptr;
    QLabel *m_warningLabel = nullptr;
    QCheckBox *m_compatibleCheck = nullptr;

    // Each of these starts out null and turns null again by itself when its editor is destroyed,
    // so test it before use.
    QPointer<WidgetManager> m_currentDeviceEditor;
    QPointer<WidgetManager> m_slaveCountEditor;
    QPointer<WidgetManager> m_ossdEditor;
    QJsonObject m_titleSource;
};
