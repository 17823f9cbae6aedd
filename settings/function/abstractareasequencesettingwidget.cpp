/*
 * Keeps the destinations and the active area count it is given and hands both back unchanged; the
 * other virtuals ignore their input or return an empty or false answer.
 */
#include "settings/function/abstractareasequencesettingwidget.h"

AbstractAreaSequenceSettingWidget::AbstractAreaSequenceSettingWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("areaSequence"));
}

AbstractAreaSequenceSettingWidget::~AbstractAreaSequenceSettingWidget() = default;

void AbstractAreaSequenceSettingWidget::resizeTableRows() {}
void AbstractAreaSequenceSettingWidget::setEncoderEnabled(bool) {}
void AbstractAreaSequenceSettingWidget::setStaticAreas(const QList<int> &) {}
QList<int> AbstractAreaSequenceSettingWidget::staticAreas() const { return {}; }
void AbstractAreaSequenceSettingWidget::setActiveAreaCount(int count) { m_activeAreaCount = count; }
void AbstractAreaSequenceSettingWidget::setSelectAllChecked(bool) {}
void AbstractAreaSequenceSettingWidget::setAreaSequence(const QVector<AreaSequenceDestination> &destinations)
{
    // Storing emits no actualAreaSequenceChanged, so a sequence loaded through this setter does
    // not come back to FunctionSelector as if the user had edited it.
    m_destinations = destinations;
}
QVector<AreaSequenceDestination> AbstractAreaSequenceSettingWidget::actualAreaSequence() const { return m_destinations; }
bool AbstractAreaSequenceSettingWidget::hasDestinationInEveryRow() const { return false; }
