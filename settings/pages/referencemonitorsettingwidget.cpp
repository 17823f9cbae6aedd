/*
 * Shows the tolerance and the response time of the reference monitor and reports their changes.
 * The tolerance is a spin box of the form, while the response time editor is built from the first
 * usable description setModel brings and only refilled after that. Texts come from two sources,
 * the translations of the program and the titles in the block, so a language change has to renew
 * both.
 */
#include "settings/pages/referencemonitorsettingwidget.h"

#include "ui_referencemonitorsettingwidget.h"

#include "model/definitions/sharedhelpers.h"
#include "settings/widgets/widgetmanager.h"

#include <QEvent>
#include <QJsonArray>
#include <QLayout>

ReferenceMonitorSettingWidget::ReferenceMonitorSettingWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ReferenceMonitorSettingWidget)
{
    // Registered by name so that the enum can travel through queued connections and QVariant.
    qRegisterMetaType<ReferenceMonitorSetting::ResponseTimeType>("ReferenceMonitorSetting::ResponseTimeType");
    ui->setupUi(this);
    ui->warningWidget->hide();
    buildWarningText();
    connect(ui->tolerance, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ReferenceMonitorSettingWidget::actualToleranceChanged);
    ui->tolerance->setValue(100);
}

ReferenceMonitorSettingWidget::~ReferenceMonitorSettingWidget() = default;

void ReferenceMonitorSettingWidget::setModel(const QJsonObject &block)
{
    const QJsonValue responseTime = block.value(QLatin1String("response_time"));
    if (responseTime.isObject())
        configureResponseTime(responseTime.toObject());
    ui->warningWidget->setVisible(block.value(QLatin1String("warningText")) == QJsonValue(true));
    // Comes after configureResponseTime, because a new row starts with its English title and takes
    // the current language here.
    setLanguage(WidgetManager::localeLanguageName());
}

void ReferenceMonitorSettingWidget::configureResponseTime(const QJsonObject &description)
{
    // The editor and its connections are made once. Later blocks skip this part, so the title
    // stays that of the description the editor was built from.
    if (!responseTimeEditor && !description.isEmpty()) {
        const QJsonValue type = description.value(QLatin1String("widget_type"));
        WidgetManager *editor =
            WidgetManager::create(type.isString() ? type.toString().toLower() : QString(), this, nullptr);
        if (editor) {
            responseTimeEditor = editor;
            ui->responseTimeWidget->layout()->addWidget(editor->widget());
            ui->responseTimeLabel->setText(
                WidgetManager::localizedJsonText(description, QStringLiteral("title"), QStringLiteral("en")));
            QLabel *label = ui->responseTimeLabel;
            connect(this, &ReferenceMonitorSettingWidget::languageChanged, label,
                    [label, description](const QString &language) {
                        label->setText(WidgetManager::localizedJsonText(description, QStringLiteral("title"), language));
                    });
            connect(editor, &WidgetManager::localValueChanged, this, [this](const QVariant &value) {
                emit responseTimeChanged(ReferenceMonitorSetting::ResponseTimeType(value.toInt()));
            });
        }
    }
    // A kind no manager knows leaves the row with its form label; the time reads one second.
    if (!responseTimeEditor)
        return;
    // Without a values array the editor keeps the entries it has.
    const QJsonValue values = description.value(QLatin1String("values"));
    if (values.isArray())
        responseTimeEditor->setup(values.toArray(), jsonDefaultValue(description));
    // The row is shown only for a JSON true; a missing key hides it.
    ui->responseTimeWidget->setVisible(description.value(QLatin1String("visible")) == QJsonValue(true));
}

void ReferenceMonitorSettingWidget::buildWarningText()
{
    QStringList lines;
    // The factor is one more than the skip count: a count of 2 gives a response time setting x 3.
    for (int k = 0; k < 4; ++k)
        lines.append(tr("Scan skip count %1").arg(k) + QStringLiteral(": ") + tr("Response time setting x %1").arg(k + 1));
    ui->warningLabel->setText(tr("Response time of the device will change with the scan skip count setting.")
                              + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
                              + tr("Please note that response time will change to the operating area response time "
                                   "when Off response time is selected."));
}

int ReferenceMonitorSettingWidget::tolerance() const
{
    return ui->tolerance->value();
}

void ReferenceMonitorSettingWidget::setTolerance(int value)
{
    ui->tolerance->setValue(value);
}

ReferenceMonitorSetting::ResponseTimeType ReferenceMonitorSettingWidget::responseTime() const
{
    // Any value other than ActiveResponseTime, including the 0 of a missing editor, is read as
    // OneSecond. responseTimeValue gives the number unchanged.
    return responseTimeValue() == ReferenceMonitorSetting::ActiveResponseTime ? ReferenceMonitorSetting::ActiveResponseTime
                                                                             : ReferenceMonitorSetting::OneSecond;
}

int ReferenceMonitorSettingWidget::responseTimeValue() const
{
    return responseTimeEditor ? responseTimeEditor->localValue().toInt() : 0;
}

void ReferenceMonitorSettingWidget::setResponseTime(ReferenceMonitorSetting::ResponseTimeType type)
{
    // Without an editor the value is dropped, not kept for one built later.
    if (responseTimeEditor)
        responseTimeEditor->setLocalValue(int(type));
}

void ReferenceMonitorSettingWidget::setLanguage(const QString &language)
{
    emit languageChanged(language);
    if (responseTimeEditor)
        responseTimeEditor->setLanguage(language);
}

void ReferenceMonitorSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // retranslateUi puts the form's own text back on the labels, so the title from the block and
    // the composed warning text must be set again after it.
    ui->retranslateUi(this);
    setLanguage(WidgetManager::localeLanguageName());
    buildWarningText();
}
