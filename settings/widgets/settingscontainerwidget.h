#pragma once

#include "settings/widgets/parameterrecord.h"

#include <QHash>
#include <QJSValue>
#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class DependencyChecker;
class FunctionExecutionSupport;
class QBoxLayout;
class QLayout;
class SettingField;

// Builds a setting description (a JSON array of setting blocks and titled groups) into rows
// and group boxes inside a layout its owner provides, keeps one record per setting, and runs
// the settings' scripted rules whenever a value changes. Rules cascade depth first; a rule
// cycle is cut where it comes back to a setting already being handled, and a description
// handed over while rules run is built once they are done.
class SettingsContainerWidget : public QWidget
{
    Q_OBJECT

public:
    using ParameterRecord = ::ParameterRecord;

    explicit SettingsContainerWidget(QWidget *parent = nullptr);
    ~SettingsContainerWidget() override;

    // The process's one script evaluator, shared with the pages that run field scripts.
    static FunctionExecutionSupport *sharedFunctionExecution();

    // The layout that receives the top-level rows and groups; set before the first description.
    void setTargetLayout(QBoxLayout *layout);
    // Builds a different description anew; in every case runs every rule once, announces
    // every record, applies visibility and re-titles the groups.
    void setModel(const QJsonArray &description);
    QList<ParameterRecord> parameterRecords() const { return m_records; }
    QString language() const { return m_language; }

    void addSetting(QLayout *layout, const QJsonObject &block, QWidget *parent);
    void addGroup(QLayout *layout, const QJsonObject &group);

public slots:
    void onValueChanged(const SettingsContainerWidget::ParameterRecord &param);
    void onValueWritten(const SettingsContainerWidget::ParameterRecord &record, const QVariant &val);
    void updateDependencies();

signals:
    void settingFieldAdded(SettingField *field);
    void settingFieldChanged(SettingsContainerWidget::ParameterRecord record);
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);

protected:
    void changeEvent(QEvent *event) override;

private:
    void build(QLayout *layout, const QJsonArray &items, QWidget *parent);
    void emptyLayout(QLayout *layout);
    void propagate(const ParameterRecord &changed);
    void runRules(int index, const QByteArray &changedName);
    bool runScript(const ParameterRecord &record, const char *key, const QJsonValue &script, const QVariant &value,
                   const QVariantList &values, const QString &extra, QJSValue *result);
    QVariant localValueOf(const QString &name, bool *found) const;
    void endPass();
    void showMessage(const QString &text);
    void retranslate();
    void applyPendingModel();

    QPointer<QBoxLayout> m_targetLayout;
    DependencyChecker *m_checker = nullptr;
    QJsonArray m_model;
    QList<ParameterRecord> m_records;
    QList<QPair<QPointer<QWidget>, QHash<QString, QString>>> m_translations;
    QString m_language;

    int m_passDepth = 0;
    QSet<QByteArray> m_propagating;
    bool m_cycleReported = false;
    std::optional<QJsonArray> m_pendingModel;
};
