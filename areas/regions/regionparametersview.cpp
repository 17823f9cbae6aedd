/*
 * Shows the parameter set of a region as editable fields and carries values both ways. Binding a
 * set hands its JSON model to the container, which reports back each field it adds or sees
 * changed; pushAllValues then fills the fields by name. A changed field is written to the set, and
 * m_showingValues decides whether that also counts as an edit. Edits alone are wrapped in
 * editStarted and editEnded, with any delay signal sent in between.
 */
#include "areas/regions/regionparametersview.h"

#include "model/regions/regionparams.h"
#include "settings/widgets/settingfield.h"
#include "settings/widgets/settingscontainerwidget.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QVBoxLayout>

RegionParametersView::RegionParametersView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setMargin(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_groupBox = new QGroupBox(this);
    m_groupLayout = new QVBoxLayout(m_groupBox);
    m_groupLayout->setMargin(0);
    m_groupLayout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_groupBox);

    m_warning = new QLabel(this);
    QFont font = m_warning->font();
    font.setWeight(75);
    m_warning->setFont(font);
    m_warning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_warning->setWordWrap(true);
    m_warning->hide();
    layout->addWidget(m_warning);

    // No Qt parent: the container only places its rows into the group's layout.
    m_container = new SettingsContainerWidget();
    m_container->setTargetLayout(m_groupLayout);
    connect(m_container, &SettingsContainerWidget::settingFieldAdded, this, &RegionParametersView::fieldAdded);
    connect(m_container, &SettingsContainerWidget::settingFieldChanged, this, &RegionParametersView::fieldChanged);

    retranslate();
}

RegionParametersView::~RegionParametersView()
{
    // The set is shared and can outlive the view, so its signals are cut before the members they
    // reach are destroyed.
    if (m_params)
        m_params->disconnect(this);
    // Without a Qt parent nothing else deletes the container, so the view has to.
    if (m_container)
        m_container->deleteLater();
}

void RegionParametersView::retranslate()
{
    if (m_groupBox)
        m_groupBox->setTitle(tr("Response time"));
    if (m_warning)
        m_warning->setText(
            tr("Warning: Protection outputs of all the slave units must be used to configure response time below 120ms."));
}

void RegionParametersView::setRegionParams(QSharedPointer<RegionParams> params)
{
    // A null set or one with an empty model is ignored: the set bound before stays bound and its
    // fields stay in place.
    if (params == m_params || !params || params->model().isEmpty())
        return;
    if (m_params)
        m_params->disconnect(this);
    // While m_params is empty, fieldChanged returns at once, so changes reported during the
    // rebuild below reach neither the old set nor the new one.
    m_params.reset();

    if (m_container)
        m_container->setModel(params->model());

    m_params = params;
    RegionParams *raw = m_params.data();
    connect(raw, &RegionParams::modelChanged, this, [this](const QJsonArray &model) {
        // Fields built anew show values; they are not edits.
        const QScopedValueRollback<bool> showing(m_showingValues, true);
        if (m_container)
            m_container->setModel(model);
    });
    connect(raw, &RegionParams::parametersChanged, this, &RegionParametersView::pushAllValues);
    pushAllValues();
}

void RegionParametersView::pushAllValues()
{
    if (!m_params)
        return;
    // The rollback restores the earlier value, not plain false, so a refresh nested in another
    // leaves the outer one marked.
    const QScopedValueRollback<bool> showing(m_showingValues, true);
    const QStringList keys = m_params->keys();
    for (const QString &key : keys)
        regionParameterChanged(key, m_params->value(key));
}

void RegionParametersView::regionParameterChanged(const QString &key, const QVariant &value)
{
    if (!m_container)
        return;
    const QByteArray name = key.toLatin1();
    const QList<ParameterRecord> records = m_container->parameterRecords();
    for (const ParameterRecord &record : records) {
        // The first record with this name takes the value; a key without a record is passed over.
        if (record.name == name) {
            if (record.field)
                record.field->setLocalValue(value);
            return;
        }
    }
}

void RegionParametersView::setWarningVisible(bool visible)
{
    if (m_warning)
        m_warning->setVisible(visible);
}

void RegionParametersView::fieldAdded(SettingField *field)
{
    if (!field)
        return;
    field->setDirtyColor(Qt::transparent);
    field->setResetButtonVisible(false);
    field->setDefaultButtonVisible(false);
}

void RegionParametersView::fieldChanged(const ParameterRecord &record)
{
    if (!m_params)
        return;
    const QString key = QString::fromLatin1(record.name);
    // A record without a field counts as 0.
    const QVariant value = record.field ? record.field->localValue() : QVariant(0);
    // The region's own delays coming into the fields, or fields built anew, announce nothing:
    // the regions page would hand them on to other regions as if the user had chosen them.
    if (m_showingValues) {
        m_params->setValue(key, value);
        return;
    }
    emit editStarted();
    // The guard also fires on the early return for values that are not numbers, so every
    // editStarted gets its editEnded.
    const auto ended = qScopeGuard([this] { emit editEnded(); });
    m_params->setValue(key, value);
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber)
        return;
    // The cast cuts off a fraction: 80.9 is announced as 80, while the set keeps the value as
    // entered.
    if (key == QLatin1String("OnDelay"))
        emit onDelayChanged(static_cast<int>(number));
    else if (key == QLatin1String("OffDelay"))
        emit offDelayChanged(static_cast<int>(number));
}

void RegionParametersView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

SettingsContainerWidget *RegionParametersView::container() const
{
    return m_container.data();
}
