/*
 * Builds the widget tree of the Function step and sets its texts. setupUi() lays out three
 * columns: the function rows with their check boxes and buttons, the stack of pages, and the pin
 * table. Each page goes through makePage(), which wraps it in a PageScrollArea and appends it to
 * the stack, so the order of those calls fixes the page indexes used elsewhere. retranslateUi()
 * ends setupUi() and can run again on a language change, because it only sets texts on widgets
 * that already exist. The Qt parent tree under the selector owns the widgets; the form itself
 * deletes nothing.
 */
#include "settings/function/functionselectorform.h"

#include "settings/function/abstractareasequencesettingwidget.h"
#include "settings/function/abstractencoderinputsettingwidget.h"
#include "settings/function/masterslavesettingwidget.h"
#include "settings/pages/edmsettingwidget.h"
#include "settings/pages/interlocksettingwidget.h"
#include "settings/pages/mutingsettingwidget.h"
#include "settings/pages/referencemonitorsettingwidget.h"
#include "settings/pages/sensingsettingwidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Holds one settings page: as wide as the page needs, but never taller than the room the
// window has, so a long page in a wordy language scrolls instead of pushing the window (and
// the buttons under every page) beyond a small screen.
class PageScrollArea : public QScrollArea
{
public:
    explicit PageScrollArea(QWidget *parent)
        : QScrollArea(parent)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        // With no horizontal bar, a page wider than the viewport would lose its right edge. Both
        // size hints therefore reserve the full page width through pageWidth().
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // The width may not shrink below what the page needs, while the height keeps the small minimum
    // of the base class. That difference is what lets the window get low and the page scroll.
    QSize minimumSizeHint() const override
    {
        QSize hint = QScrollArea::minimumSizeHint();
        if (widget())
            hint.setWidth(qMax(hint.width(), pageWidth(widget()->minimumSizeHint().width())));
        return hint;
    }

    // Asks for the full height of the page. The hint of QScrollArea itself is capped at a size
    // derived from the font, so a long page would scroll even where the screen has room for it.
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const QSize page = widget()->sizeHint();
        return {pageWidth(page.width()), page.height() + 2 * frameWidth()};
    }

protected:
    // QScrollArea::setWidget() installs the scroll area as an event filter on its widget, so the
    // events of the page arrive here without any further connection.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The page's layout changed (another language, another set of rows): so do the hints.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        // The base class filter must still run, since it resizes the page and adjusts the scroll
        // bars after a layout change.
        return QScrollArea::eventFilter(watched, event);
    }

private:
    // Counts the vertical bar even while it is hidden, so the page keeps its width when the bar
    // appears. A page of 400 with a bar of 16 and no frame gives 416.
    int pageWidth(int width) const { return width + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(); }
};

} // namespace

// The box belongs to the selector from the start, before the grid places it. It stays without text
// until retranslateUi() runs.
QCheckBox *FunctionSelectorForm::makeCheck(QWidget *selector, const char *name)
{
    auto *box = new QCheckBox(selector);
    box->setObjectName(QLatin1String(name));
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    return box;
}

// The button is checkable because the switch rules read its checked state to tell whether the page
// of a function is the one in view.
QToolButton *FunctionSelectorForm::makeButton(QWidget *selector, const char *name)
{
    auto *button = new QToolButton(selector);
    button->setObjectName(QLatin1String(name));
    QFont normal = button->font();
    normal.setBold(false);
    button->setFont(normal);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    return button;
}

// Puts the parent of pageWidget, not pageWidget itself, into the stack, so the widget must already
// sit in a holder of its own. The index goes into the object names alone, index 0 giving page_2
// and index 7 giving page_9. The position in the stack comes from the order of the calls, which
// must therefore run from 0 to 7.
QWidget *FunctionSelectorForm::makePage(int index, QWidget *pageWidget)
{
    QWidget *page = pageWidget->parentWidget();
    page->setObjectName(QStringLiteral("page_%1").arg(index + 2));
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(QStringLiteral("verticalLayout_%1").arg(index + 2));
    layout->setSpacing(6);
    layout->addWidget(pageWidget);
    auto *scroll = new PageScrollArea(stackedWidget);
    scroll->setObjectName(QStringLiteral("pageScroll_%1").arg(index + 2));
    // setWidget() takes the page over from stackedWidget, so the stack ends up holding the scroll
    // area and the page lives inside it.
    scroll->setWidget(page);
    stackedWidget->addWidget(scroll);
    return page;
}

// Call this once, before anything else uses the form, as the members are null until then. Either
// maker may be null or return null; the abstract base class then serves as the page itself.
void FunctionSelectorForm::setupUi(QWidget *selector, EncoderInputMaker encoderMaker, AreaSequenceMaker sequenceMaker)
{
    selector->setObjectName(QStringLiteral("FunctionSelector"));
    auto *outer = new QHBoxLayout(selector);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(5, 0, 5, 0);

    // The grid is made without a parent and gets one when it is added to the outer layout below.
    gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    auto *sensingRow = new QHBoxLayout;
    sensingRow->setObjectName(QStringLiteral("horizontalLayout"));
    sensingFrame = new QFrame(selector);
    sensingFrame->setObjectName(QStringLiteral("sensingFrame"));
    sensingFrame->setFrameShape(QFrame::StyledPanel);
    sensingFrame->setFrameShadow(QFrame::Raised);
    auto *frameLayout = new QHBoxLayout(sensingFrame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    frameLayout->setContentsMargins(0, 0, 0, 0);
    // The sensing row has no check box, so a fixed gap of 18 pixels precedes its label.
    frameLayout->addItem(new QSpacerItem(18, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    sensingLabel = new QLabel(sensingFrame);
    sensingLabel->setObjectName(QStringLiteral("sensingLabel"));
    QFont bold = sensingLabel->font();
    bold.setBold(true);
    sensingLabel->setFont(bold);
    frameLayout->addWidget(sensingLabel);
    sensingRow->addWidget(sensingFrame);
    gridLayout->addLayout(sensingRow, 0, 0);

    edmCheck = makeCheck(selector, "edmCheck");
    interlockCheck = makeCheck(selector, "interlockCheck");
    referenceMonitorCheck = makeCheck(selector, "referenceMonitorCheck");
    mutingCheck = makeCheck(selector, "mutingCheck");
    areaSequenceCheck = makeCheck(selector, "areaSequenceCheck");
    masterSlaveCheck = makeCheck(selector, "masterSlaveCheck");
    encoderInputCheck = makeCheck(selector, "encoderInputCheck");
    sensingButton = makeButton(selector, "sensingButton");
    edmButton = makeButton(selector, "edmButton");
    interlockButton = makeButton(selector, "interlockButton");
    referenceButton = makeButton(selector, "referenceButton");
    mutingButton = makeButton(selector, "mutingButton");
    areaSequenceButton = makeButton(selector, "areaSequenceButton");
    masterSlaveButton = makeButton(selector, "masterSlaveButton");
    encoderInputButton = makeButton(selector, "encoderInputButton");
    // Matches the stack, which shows the first page added to it, and that is the sensing page.
    sensingButton->setChecked(true);
    sensingButton->setAutoFillBackground(true);

    gridLayout->addWidget(sensingButton, 0, 1);
    gridLayout->addWidget(edmCheck, 1, 0);
    gridLayout->addWidget(edmButton, 1, 1);
    // The rows that follow EDM, from top to bottom. Changing this order moves the rows but not the
    // pages, whose order is set further down.
    const QList<QPair<QCheckBox *, QToolButton *>> rows = {
        {interlockCheck, interlockButton},     {referenceMonitorCheck, referenceButton},
        {mutingCheck, mutingButton},           {areaSequenceCheck, areaSequenceButton},
        {masterSlaveCheck, masterSlaveButton}, {encoderInputCheck, encoderInputButton}};
    // Grid row 2 stays empty. Interlock (i = 0) lands in row 3 and the encoder input (i = 5) in
    // row 8.
    for (int i = 0; i < rows.size(); ++i) {
        gridLayout->addWidget(rows.at(i).first, i + 3, 0);
        gridLayout->addWidget(rows.at(i).second, i + 3, 1);
    }
    // Row 9 is the first one below the encoder row; it takes the spare height and so keeps the
    // function rows together at the top.
    gridLayout->setRowStretch(9, 1);
    outer->addLayout(gridLayout);

    stackedWidget = new QStackedWidget(selector);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setFrameShape(QFrame::Panel);
    stackedWidget->setFrameShadow(QFrame::Sunken);
    stackedWidget->setLineWidth(1);
    stackedWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    outer->addWidget(stackedWidget);

    // Each page widget gets a fresh holder as its parent, which makePage() finds again through
    // parentWidget(). The stack must exist by now, because it is the first parent of the holders.
    sensing = new SensingSettingWidget(new QWidget(stackedWidget));
    sensing->setObjectName(QStringLiteral("sensing"));
    makePage(0, sensing);
    edm = new EDMSettingWidget(new QWidget(stackedWidget));
    edm->setObjectName(QStringLiteral("edm"));
    makePage(1, edm);
    interlock = new InterlockSettingWidget(new QWidget(stackedWidget));
    interlock->setObjectName(QStringLiteral("interlock"));
    makePage(2, interlock);
    reference = new ReferenceMonitorSettingWidget(new QWidget(stackedWidget));
    reference->setObjectName(QStringLiteral("reference"));
    makePage(3, reference);
    muting = new MutingSettingWidget(new QWidget(stackedWidget));
    muting->setObjectName(QStringLiteral("muting"));
    makePage(4, muting);
    QWidget *sequencePage = new QWidget(stackedWidget);
    areaSequence = sequenceMaker ? sequenceMaker(sequencePage) : nullptr;
    if (!areaSequence)
        areaSequence = new AbstractAreaSequenceSettingWidget(sequencePage);
    // A maker may have chosen another parent or none. makePage() relies on the parent being this
    // holder, so it is set here in any case.
    areaSequence->setParent(sequencePage);
    areaSequence->setObjectName(QStringLiteral("areaSequence"));
    makePage(5, areaSequence);
    masterSlave = new MasterSlaveSettingWidget(new QWidget(stackedWidget));
    masterSlave->setObjectName(QStringLiteral("masterSlave"));
    makePage(6, masterSlave);
    QWidget *encoderPage = new QWidget(stackedWidget);
    encoderInput = encoderMaker ? encoderMaker(encoderPage) : nullptr;
    if (!encoderInput)
        encoderInput = new AbstractEncoderInputSettingWidget(encoderPage);
    // Needed for the same reason as with the area sequence page: makePage() wraps whatever the
    // parent is.
    encoderInput->setParent(encoderPage);
    encoderInput->setObjectName(QStringLiteral("encoderInput"));
    makePage(7, encoderInput);

    // One row for each pin from 3 to 20, with the picture of the wire in column 0 and the signal
    // in column 1.
    pinAssignTable = new QTableWidget(18, 2, selector);
    pinAssignTable->setObjectName(QStringLiteral("pinAssignTable"));
    pinAssignTable->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    pinAssignTable->setMinimumWidth(270);
    pinAssignTable->setFrameShape(QFrame::NoFrame);
    pinAssignTable->horizontalHeader()->setDefaultSectionSize(100);
    pinAssignTable->horizontalHeader()->setStretchLastSection(true);
    // The header items must exist before retranslateUi() writes to them, since
    // horizontalHeaderItem() returns null for a column without one.
    pinAssignTable->setHorizontalHeaderItem(0, new QTableWidgetItem);
    pinAssignTable->setHorizontalHeaderItem(1, new QTableWidgetItem);
    for (int row = 0; row < 18; ++row)
        pinAssignTable->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 3)));
    pinAssignTable->verticalHeader()->setVisible(false);
    outer->addWidget(pinAssignTable, 1);

    // Comes last because it touches the labels, boxes, buttons and the table, which must all have
    // been created.
    retranslateUi(selector);
}

// The selector argument is not used; the texts go straight to the stored widgets. A call before
// setupUi() would dereference null pointers.
void FunctionSelectorForm::retranslateUi(QWidget *)
{
    sensingLabel->setText(QCoreApplication::translate("FunctionSelector", "Sensing"));
    edmCheck->setText(QCoreApplication::translate("FunctionSelector", "EDM"));
    interlockCheck->setText(QCoreApplication::translate("FunctionSelector", "Interlock"));
    referenceMonitorCheck->setText(QCoreApplication::translate("FunctionSelector", "Reference monitor"));
    mutingCheck->setText(QCoreApplication::translate("FunctionSelector", "Muting"));
    areaSequenceCheck->setText(QCoreApplication::translate("FunctionSelector", "Area sequence"));
    masterSlaveCheck->setText(QCoreApplication::translate("FunctionSelector", "Master slave"));
    encoderInputCheck->setText(QCoreApplication::translate("FunctionSelector", "Encoder input"));
    for (QToolButton *button : {sensingButton, edmButton, interlockButton, referenceButton, mutingButton,
                                areaSequenceButton, masterSlaveButton, encoderInputButton})
        button->setText(QCoreApplication::translate("FunctionSelector", "Setting"));
    // Sorting is off while the headers change and then returns to whatever state it had, so a new
    // language does not alter the setting.
    const bool sorting = pinAssignTable->isSortingEnabled();
    pinAssignTable->setSortingEnabled(false);
    pinAssignTable->horizontalHeaderItem(0)->setText(QCoreApplication::translate("FunctionSelector", "Color"));
    pinAssignTable->horizontalHeaderItem(1)->setText(QCoreApplication::translate("FunctionSelector", "Pin assignment"));
    pinAssignTable->setSortingEnabled(sorting);
}
