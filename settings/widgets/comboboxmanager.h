#pragma once

#include "settings/widgets/widgetmanager.h"

#include <QPointer>

class ComboBoxModel;
class QComboBox;

// The manager of a drop-down field: explicit entries or generated runs, titled per language.
// A rebuild keeps the retained value, else the previous row, else the default selected.
class ComboBoxManager : public WidgetManager
{
    Q_OBJECT

public:
    ComboBoxManager(QWidget *parent, DependencyChecker *checker);
    ~ComboBoxManager() override;

    QWidget *widget() const override;
    void setup(const QJsonObject &values, const QVariant &defaultValue) override;
    void setup(const QJsonArray &values, const QVariant &defaultValue) override;
    QVariant localValue() const override;
    QString localText() const override;
    QString remoteText() const override;
    void setLocalValue(const QVariant &value) override;
    QString currentField() const override;
    int itemCount() const override;

    ComboBoxModel *model() const;

private:
    bool dependencyHolds(const QJsonObject &entry) const;
    void emitLocalValue();
    void applyLanguage(const QString &language);

    QPointer<QComboBox> m_comboBox;
    QPointer<ComboBoxModel> m_model;
    // The value picked while the current language titles no row for it; it is the value until
    // a language shows its row again or another value is set.
    QVariant m_untitledValue;
};
