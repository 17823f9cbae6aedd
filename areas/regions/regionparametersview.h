#pragma once

#include "settings/widgets/parameterrecord.h"

#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <QWidget>

class QGroupBox;
class QLabel;
class QVBoxLayout;
class RegionParams;
class SettingField;
class SettingsContainerWidget;

// Edits the parameter set of one region: the fields come from the set's JSON model and are
// built by a settings container; values flow both ways between the fields and the set, and
// edits of the on and off delays are announced as whole numbers.
class RegionParametersView : public QWidget
{
    Q_OBJECT

public:
    explicit RegionParametersView(QWidget *parent = nullptr);
    ~RegionParametersView() override;

    void setRegionParams(QSharedPointer<RegionParams> params);
    QSharedPointer<RegionParams> regionParams() const { return m_params; }
    void setWarningVisible(bool visible);
    // The container building the fields (for the page and tests that reach the rows).
    SettingsContainerWidget *container() const;

public slots:
    void regionParameterChanged(const QString &key, const QVariant &value);

signals:
    void onDelayChanged(int onDelay);
    void offDelayChanged(int offDelay);
    // Around every value the user chooses: what follows the choice (the delay announced and
    // taken over by other regions) belongs to the same edit.
    void editStarted();
    void editEnded();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void pushAllValues();
    void fieldAdded(SettingField *field);
    void fieldChanged(const ParameterRecord &record);

    QPointer<QGroupBox> m_groupBox;
    QPointer<QVBoxLayout> m_groupLayout;
    QPointer<SettingsContainerWidget> m_container;
    QPointer<QLabel> m_warning;
    QSharedPointer<RegionParams> m_params;
    // True while the region's own values are put into the fields: those are not edits.
    bool m_showingValues = false;
};
