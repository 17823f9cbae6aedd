/*
 * Declares a page widget that keeps its settings in its child widgets and editors: the getters
 * read them and the setters write them, with no second copy to keep in step. The members hold what
 * the widgets cannot tell, such as the counts, the communication-error model and the last
 * master/slave state. Editors exist only after setModel has built them; before that their setters
 * do nothing and their getters give 0.
 */
#pragma once

#include "model/records/protectiontype.h"

#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class WidgetManager;

namespace Ui {
class InterlockSettingWidget;
}

// The interlock function page: start/restart mode and restart delay for up to five
// protections, and for the first two a hardware reset input and a communication-error restart
// shown by the interlock block's script. The block also gives the start/restart and
// communication-error choices. With two or more protections one interlock always stays on.
class InterlockSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InterlockSettingWidget(QWidget *parent = nullptr);
    ~InterlockSettingWidget() override;

    // Can be called again with another block: existing editors stay and take the new choices.
    void setModel(const QJsonObject &block);
    void updateCommunicationErrorVisible(bool masterSlaveChecked);
    void setCommunicationError(ProtectionType type, bool checked);

    bool isChecked(ProtectionType type) const;
    bool isHWInputChecked(ProtectionType type) const;
    int startRestartMode(ProtectionType type) const;
    int delay(ProtectionType type) const;
    QComboBox *delayComboBox(ProtectionType type) const;
    bool communicationError(ProtectionType type) const;
    int commErrRestartMode(ProtectionType type) const;
    bool isCommunicationErrorUsed() const { return m_commErrUseCount > 0; }

signals:
    // Also emitted for a protection that was switched on to replace the last one going off.
    void interlockEnabled(ProtectionType type, bool checked);
    void restartChanged(ProtectionType type, int index);
    void delayChanged(ProtectionType type, int index);
    void languageChanged(QString language);
    void hardwareInputChanged(ProtectionType type, bool checked);
    // A hand edit or a switch of a protection's communication-error restart.
    void commErrRestartChanged(ProtectionType type, int value);
    void communicationErrorChanged(ProtectionType type, bool checked);

public slots:
    void setCheckable(ProtectionType type, bool value);
    void setChecked(bool checked);
    void setChecked(ProtectionType type, bool checked);
    void setHWInputCheck(ProtectionType type, bool checked);
    void setStartRestartMode(ProtectionType type, int index);
    void setDelay(ProtectionType type, int index);
    void setProtectionCount(int count);
    void setLanguage(const QString &language);
    // Takes the restart entry itself, with its values array, and not the whole communication-error
    // model.
    void initCommErrorRestart1Model(ProtectionType type, const QJsonObject &param);
    void setCommErrRestartMode(ProtectionType type, int value);
    void setSignalWidgetVisible(bool visible);
    void setCommunicationErrorVisible(ProtectionType type, bool visible);
    void setCommunicationErrorVisible(bool visible);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void setDelayBlockSignals(bool blocked);
    void setGroupBlockChecked(ProtectionType type, bool checked);
    void setRestartManager(ProtectionType type, WidgetManager *widget);

private:
    QGroupBox *group(int type) const;
    QWidget *restartRow(int type) const;
    QLabel *restartLabel(int type) const;
    void configureStartRestart(const QJsonObject &model, int count);
    void buildCommErrorParts();
    void switchRule(ProtectionType type, bool on);
    void updateTitle(ProtectionType type, bool checked);

    std::unique_ptr<Ui::InterlockSettingWidget> ui;
    // -1 means no count was set yet, so the first count of 0 or more is always applied.
    int m_protectionCount = -1;
    // Holds the delay selections only across a retranslation in changeEvent.
    QHash<int, int> m_delayIndex;
    // A QPointer turns null when its editor is deleted, so one test covers both an editor never
    // built and one that is gone.
    QHash<int, QPointer<WidgetManager>> m_restartManager;
    QHash<int, QGroupBox *> m_commErrGroup;
    QHash<int, QPointer<WidgetManager>> m_commErrRestartManager;
    QHash<int, QWidget *> m_commErrRestartWidget;
    QHash<int, QLabel *> m_commErrRestartLabel;
    QHash<int, QWidget *> m_signalWidget;
    // Kept so that setModel can evaluate a new visibility script with the state last given.
    bool m_masterSlaveChecked = false;
    int m_commErrUseCount = 0;
    // Empty when the block has no communication-error model, which makes the visibility check
    // answer hidden.
    QJsonObject m_commErrModel;
};
