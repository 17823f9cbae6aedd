/*
 * Builds one settings row around the editor that WidgetManager::create picks and keeps the row's
 * look in step with it. Values go down from the slots to the manager; its change signals come back
 * up, where they refresh the dirty colour and the buttons and are passed on to the row's own
 * listeners. The background colour has no member of its own: it lives in the palette, which dirty
 * marking and highlight both write through setBackgroundColor. A row whose editor could not be
 * created has no manager, so the methods test for one before using it.
 */
#include "settings/widgets/settingfield.h"

#include "model/definitions/sharedhelpers.h"
#include "settings/widgets/widgetmanager.h"
#include "settings/shared/resourceicon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QToolButton>

namespace {

const QString titleKey = QStringLiteral("title");
const QString explanationKey = QStringLiteral("explanation");
const QString firstLanguage = QStringLiteral("en");

// Values differ also when only one of them is set: an empty remote value never equals a shown 0.
bool valuesDiffer(const QVariant &a, const QVariant &b)
{
    return a.isValid() != b.isValid() || a != b;
}

} // namespace

SettingField::SettingField(QWidget *parent, const QJsonObject &block, DependencyChecker *checker)
    : QWidget(parent)
    , m_block(block)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(5);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("title_label"));
    m_titleLabel->setText(WidgetManager::localizedJsonText(m_block, titleKey, firstLanguage));
    // The label is the context object of the connection, so the lambda is dropped together with
    // the label and does not run on a null pointer.
    connect(this, &SettingField::languageChanged, m_titleLabel.data(), [this](const QString &language) {
        m_titleLabel->setText(WidgetManager::localizedJsonText(m_block, titleKey, language));
    });
    layout->addWidget(m_titleLabel);

    const QString type = block.value(QStringLiteral("widget_type")).toString().toLower();
    // Without a manager the row stays a bare title with isValid() false: no editor, explanation or
    // buttons are made and "values" is not read.
    m_manager = WidgetManager::create(type, this, checker);
    if (!m_manager)
        return;
    m_valid = true;
    // Slots run in the order of connection. The dirty state is connected before the forwarding
    // signals, so a listener of localValueChanged finds the colour and the Reset button already up
    // to date; the Default button is connected further down and follows after the listeners.
    connect(m_manager, &WidgetManager::localValueChanged, this, &SettingField::updateDirtyState);
    connect(m_manager, &WidgetManager::remoteValueChanged, this, &SettingField::updateDirtyState);
    connect(m_manager, &WidgetManager::localValueChanged, this, &SettingField::localValueChanged);
    connect(m_manager, &WidgetManager::remoteValueChanged, this, &SettingField::remoteValueChanged);

    if (QWidget *editor = m_manager->widget()) {
        layout->addWidget(editor, 1);
        m_titleLabel->setBuddy(editor);
        // The wheel is kept from every part of the editor (the boxes of a range pair too).
        editor->installEventFilter(this);
        // The search goes through all levels below the editor, but it finds only the parts that
        // exist at this moment.
        const QList<QWidget *> parts = editor->findChildren<QWidget *>();
        for (QWidget *part : parts)
            part->installEventFilter(this);
    }

    if (block.contains(explanationKey)) {
        m_explanationLabel = new QLabel(this);
        m_explanationLabel->setObjectName(QStringLiteral("explanation_label"));
        layout->addWidget(m_explanationLabel);
        m_explanationLabel->setText(WidgetManager::localizedJsonText(m_block, explanationKey, firstLanguage));
        connect(this, &SettingField::languageChanged, m_explanationLabel.data(), [this](const QString &language) {
            m_explanationLabel->setText(WidgetManager::localizedJsonText(m_block, explanationKey, language));
        });
    }

    const QJsonValue visible = block.value(QStringLiteral("visible"));
    // An absent key shows the row, and so does the JSON value true; anything else hides it. For
    // example "visible": 1 or "visible": "true" gives a hidden row.
    if (!visible.isUndefined() && !(visible.isBool() && visible.toBool()))
        hide();

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(1);
    layout->addLayout(buttons);
    m_resetButton = createButton("reset_button", QStringLiteral(":/SettingFieldWidget/back"));
    buttons->addWidget(m_resetButton);
    connect(m_resetButton.data(), &QToolButton::clicked, m_manager, &WidgetManager::reset);

    const QVariant defaultValue = jsonDefaultValue(block);

    m_defaultButton = createButton("default_button", QStringLiteral(":/SettingFieldWidget/default"));
    buttons->addWidget(m_defaultButton);
    connect(m_defaultButton.data(), &QToolButton::clicked, m_manager, &WidgetManager::setDefault);
    connect(m_manager, &WidgetManager::localValueChanged, this, &SettingField::updateDefaultButton);
    retranslateButtons();
    connect(this, &SettingField::languageChanged, this, &SettingField::retranslateButtons);

    // Setup comes after all connections, so that values announced while it runs already reach the
    // dirty state and both buttons. When "values" is absent or of another type, setup is not
    // called and the default read above is not handed over here.
    const QJsonValue values = block.value(QStringLiteral("values"));
    if (values.isArray())
        m_manager->setup(values.toArray(), defaultValue);
    else if (values.isObject())
        m_manager->setup(values.toObject(), defaultValue);
}

SettingField::~SettingField() = default;

QToolButton *SettingField::createButton(const char *objectName, const QString &icon)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(ResourceIcon::get(icon));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    return button;
}

// Called once during construction and again for each languageChanged. The texts come from the
// installed translators through tr(), not from the language name the signal carries.
void SettingField::retranslateButtons()
{
    if (m_resetButton)
        m_resetButton->setToolTip(tr("Reset"));
    if (m_defaultButton)
        m_defaultButton->setToolTip(tr("Default"));
}

QColor SettingField::backgroundColor() const
{
    return palette().color(QPalette::Window);
}

QVariant SettingField::localValue() const
{
    return m_manager ? m_manager->localValue() : QVariant(0);
}

// Only stores the colour; a row that is dirty already takes it at the next updateDirtyState.
void SettingField::setDirtyColor(const QColor &dirtyColor)
{
    if (dirtyColor == m_dirtyColor)
        return;
    m_dirtyColor = dirtyColor;
    emit dirtyColorChanged(dirtyColor);
}

void SettingField::setBackgroundColor(const QColor &color)
{
    if (palette().color(QPalette::Window) == color)
        return;
    QPalette shade = palette();
    shade.setBrush(QPalette::Window, QBrush(color));
    // A fully transparent colour turns filling off, so a row that is not dirty shows the
    // background of its parent.
    setAutoFillBackground(color.alpha() != 0);
    setPalette(shade);
    emit backgroundColorChanged(color);
}

// Runs after a change of either value. With local 5 and remote 3 the row takes the dirty colour
// and Reset is enabled; once both are 5 it turns transparent and Reset is disabled.
void SettingField::updateDirtyState()
{
    const bool dirty = m_manager && valuesDiffer(m_manager->localValue(), m_manager->remoteValue());
    const QColor target = dirty ? m_dirtyColor : QColor(Qt::transparent);
    if (backgroundColor() != target)
        setBackgroundColor(target);
    if (m_resetButton)
        m_resetButton->setEnabled(dirty);
}

// Takes the new value from the signal and compares it with the manager's default. If the default
// is an invalid QVariant, the button stays enabled for every valid value.
void SettingField::updateDefaultButton(const QVariant &localValue)
{
    if (m_defaultButton && m_manager)
        m_defaultButton->setEnabled(valuesDiffer(localValue, m_manager->defaultValue()));
}

void SettingField::reset()
{
    if (m_manager)
        m_manager->reset();
}

void SettingField::clean()
{
    if (m_manager)
        m_manager->clean();
}

void SettingField::setRemoteValue(const QVariant &localValue)
{
    if (m_manager)
        m_manager->setRemoteValue(localValue);
}

void SettingField::setLocalValue(const QVariant &localValue)
{
    if (m_manager)
        m_manager->setLocalValue(localValue);
}

void SettingField::setLanguage(const QString &language)
{
    // The labels and tool tips follow this signal; the manager is told separately afterwards.
    emit languageChanged(language);
    if (m_manager)
        m_manager->setLanguage(language);
}

void SettingField::highlight(const QColor &color, int duration)
{
    // Taken before the animation starts, since this is the colour the second half returns to.
    const QColor start = backgroundColor();
    auto *group = new QSequentialAnimationGroup(this);
    // Both animations write the backgroundColor property by its name, so renaming the property
    // means changing these strings too. They run one after the other: a duration of 300 makes 600
    // ms in all.
    auto *towards = new QPropertyAnimation(this, "backgroundColor", group);
    towards->setStartValue(start);
    towards->setEndValue(color);
    towards->setDuration(duration);
    auto *back = new QPropertyAnimation(this, "backgroundColor", group);
    back->setStartValue(color);
    back->setEndValue(start);
    back->setDuration(duration);
    group->addAnimation(towards);
    group->addAnimation(back);
    // The group deletes itself and both animations when it ends; if the row goes first, it takes
    // the group along as its child.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void SettingField::hideResetButton()
{
    setResetButtonVisible(false);
}

void SettingField::showResetButton()
{
    setResetButtonVisible(true);
}

void SettingField::setResetButtonVisible(bool state)
{
    if (m_resetButton)
        m_resetButton->setVisible(state);
}

void SettingField::setDefaultButtonVisible(bool state)
{
    if (m_defaultButton)
        m_defaultButton->setVisible(state);
}

void SettingField::reInitialize()
{
    if (m_manager)
        m_manager->reInitialize();
}

bool SettingField::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        // Returning true keeps the event from the editor, and leaving it ignored lets Qt offer it
        // to the parent widgets, where a scroll area can use it. Without ignore() the wheel would
        // be swallowed here.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SettingField::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Reads the default locale, so that has to be set before the LanguageChange event arrives.
    // "de_AT" gives "de"; the name "C" has no underscore and gives an empty language.
    const QString name = QLocale().name();
    const int cut = name.lastIndexOf(QLatin1Char('_'));
    setLanguage(cut < 0 ? QString() : name.left(cut));
}
