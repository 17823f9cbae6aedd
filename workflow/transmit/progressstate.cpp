/*
 * Shows a title and beside it one of four faces: a waiting text, a progress bar, a success message
 * or a warning. Each face is a page of a stacked widget, and the state number is used directly as
 * the page index, so the stack itself holds the current state. setState() switches the page, and
 * setValue() moves the bar only while the loading page is shown, so the state has to be set first.
 */
#include "workflow/transmit/progressstate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QSpacerItem>
#include <QStackedWidget>

namespace {

// Puts the widgets side by side on a new page, which becomes their parent and so their owner.
// Pages are numbered in the order of these calls, so the order in the constructor must match the
// state values.
QWidget *facePage(QStackedWidget *stack, const QList<QWidget *> &widgets)
{
    auto *page = new QWidget(stack);
    auto *layout = new QHBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets) {
        widget->setParent(page);
        layout->addWidget(widget);
    }
    stack->addWidget(page);
    return page;
}

QLabel *centredLabel(const char *name)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

ProgressState::ProgressState(const QString &title, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ProgressState"));
    resize(478, 24);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 0, 0);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("title"));
    layout->addWidget(m_title);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("progressStacked"));
    m_stack->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_stack);
    layout->setStretch(1, 1);

    m_waitingLabel = centredLabel("waitingLabel");
    m_waitingLabel->setScaledContents(true);
    facePage(m_stack, {m_waitingLabel});
    m_progressBar = new QProgressBar;
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(true);
    m_progressBar->setOrientation(Qt::Horizontal);
    // The two settings cancel each other out: right-to-left layout turns the fill direction round
    // and the inverted appearance turns it back, so the bar fills from the left.
    m_progressBar->setInvertedAppearance(true);
    m_progressBar->setLayoutDirection(Qt::RightToLeft);
    facePage(m_stack, {m_progressBar});
    m_successIconLabel = centredLabel("successIconLabel");
    m_successLabel = centredLabel("successLabel");
    facePage(m_stack, {m_successIconLabel, m_successLabel});
    m_warnIconLabel = centredLabel("warnIconLabel");
    m_warnLabel = centredLabel("warnLabel");
    facePage(m_stack, {m_warnIconLabel, m_warnLabel});
    m_stack->setCurrentIndex(Waiting);
    // Needs the labels of all pages. The title is not set there, because it is the caller's text
    // and must survive a language change.
    retranslateUi();
    m_title->setText(title);
}

ProgressState::~ProgressState() = default;

void ProgressState::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_waitingLabel->setText(tr("Waiting"));
    m_successLabel->setText(tr("Success"));
    m_warnLabel->setText(tr("Error detected"));
}

void ProgressState::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString ProgressState::title() const
{
    return m_title->text();
}

void ProgressState::setState(ProgressStateType state)
{
    // A number without a page is ignored and the present face stays.
    if (state < Waiting || state > Failure)
        return;
    m_stack->setCurrentIndex(state);
}

int ProgressState::state() const
{
    return m_stack ? m_stack->currentIndex() : 0;
}

// Starts a new run from 0, whatever the state. A maximum of 0 makes Qt show a busy indicator, as
// the minimum is 0 as well.
void ProgressState::setMaximum(int maximum)
{
    m_progressBar->setMaximum(maximum);
    m_progressBar->setValue(0);
}

void ProgressState::setValue(int value)
{
    if (state() == Loading)
        m_progressBar->setValue(value);
}

int ProgressState::value() const
{
    return m_progressBar->value();
}

int ProgressState::maximum() const
{
    return m_progressBar->maximum();
}

// The icon labels stay empty until this or setFailureIcon() is called; setState() does not load
// the pictures.
void ProgressState::setSuccessIcon()
{
    m_successIconLabel->setPixmap(QPixmap(QStringLiteral(":/TransmitWidget/check")));
}

void ProgressState::setFailureIcon()
{
    m_warnIconLabel->setPixmap(QPixmap(QStringLiteral(":/TransmitWidget/warning")));
}

void ProgressState::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
