/*
 * Turns the clicks and toggles of a column of buttons into the frame's own signals. Two exclusive
 * button groups hold the current tool and the add or remove choice, so checking a button from code
 * sends the same signals as a click that checks it. An edit button first makes sure the four
 * numeric forms exist, then checks its tool and opens its form; the shape the form reports leaves
 * through a signal of the frame. Until the forms exist, limits are kept in members and handed over
 * by buildForms(), and a set m_lineForm stands for all four.
 */
#include "areas/drawtools/drawtoolframe.h"

#include "areas/drawtools/circledrawform.h"
#include "areas/drawtools/linedrawform.h"
#include "areas/drawtools/multilinedrawform.h"
#include "areas/drawtools/squaredrawform.h"
#include "settings/shared/resourceicon.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

DrawToolFrame::DrawToolFrame(QWidget *parent, PopupBuilding building)
    : QFrame(parent)
    , m_toolGroup(new QButtonGroup)
    , m_operationGroup(new QButtonGroup)
{
    // The groups have no parent: they are deleted with the frame below.
    setObjectName(QStringLiteral("DrawToolFrame"));
    resize(66, 503);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setMidLineWidth(0);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);

    // The two helpers append to m_layout, so it must exist by now, and the order of the calls is
    // the order of the buttons from top to bottom.
    m_handButton = addToolButton("handButton", QStringLiteral(":/DrawToolFrame/hand"), true);
    m_cursorButton = addToolButton("cursorButton", QStringLiteral(":/DrawToolFrame/cursor"), true);

    // One entry per tool that has a numeric form. The last two fields are the addresses of the
    // button members, so the loop below fills the members themselves.
    const struct
    {
        const char *layoutName;
        const char *toolName;
        const char *editName;
        const char *toolIcon;
        const char *editIcon;
        QToolButton **tool;
        QToolButton **edit;
    } pairs[] = {
        {"horizontalLayout_2", "lineButton", "lineEditButton", ":/DrawToolFrame/line", ":/DrawToolFrame/edit_line",
         &m_lineButton, &m_lineEditButton},
        {"horizontalLayout", "multiLineButton", "multiLineEditButton", ":/DrawToolFrame/multiLine",
         ":/DrawToolFrame/edit_multiLine", &m_multiLineButton, &m_multiLineEditButton},
        {"horizontalLayout_3", "squareButton", "squareEditButton", ":/DrawToolFrame/square",
         ":/DrawToolFrame/edit_rect", &m_squareButton, &m_squareEditButton},
        {"horizontalLayout_4", "circleButton", "circleEditButton", ":/DrawToolFrame/circle",
         ":/DrawToolFrame/edit_circle", &m_circleButton, &m_circleEditButton},
    };
    for (const auto &pair : pairs) {
        auto *row = new QHBoxLayout;
        row->setObjectName(QLatin1String(pair.layoutName));
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        // Unlike addToolButton(), this leaves the button out of m_layout, because the two buttons
        // of a pair share a row of their own.
        auto makeButton = [this](const char *name, const char *icon, bool checkable) {
            auto *button = new QToolButton(this);
            button->setObjectName(QLatin1String(name));
            button->setIcon(ResourceIcon::get(QLatin1String(icon)));
            button->setCheckable(checkable);
            button->setAutoRaise(true);
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            return button;
        };
        *pair.tool = makeButton(pair.toolName, pair.toolIcon, true);
        *pair.edit = makeButton(pair.editName, pair.editIcon, false);
        row->addWidget(*pair.tool);
        row->addWidget(*pair.edit);
        // The row was made without a parent; m_layout takes ownership of it here. The buttons in
        // it belong to the frame.
        m_layout->addLayout(row);
    }
    for (QToolButton *edit : {m_lineEditButton, m_squareEditButton, m_circleEditButton})
        edit->setIconSize(QSize(16, 16));

    addSeparator("line");
    m_addButton = addToolButton("addButton", QStringLiteral(":/DrawToolFrame/add"), true);
    m_removeButton = addToolButton("removeButton", QStringLiteral(":/DrawToolFrame/remove"), true);
    addSeparator("line_2");
    m_teachingButton = addToolButton("teachingButton", QStringLiteral(":/DrawToolFrame/rv_teaching"), true);
    addSeparator("line_3");
    m_copyButton = addToolButton("copyButton", QStringLiteral(":/DrawToolFrame/copy"), false);
    m_cutButton = addToolButton("cutButton", QStringLiteral(":/DrawToolFrame/cut"), false);
    m_pasteButton = addToolButton("pasteButton", QStringLiteral(":/DrawToolFrame/paste"), false);
    m_deleteButton = addToolButton("deleteButton", QStringLiteral(":/DrawToolFrame/delete"), false);
    addSeparator("line_4");
    m_undoButton = addToolButton("undoButton", QStringLiteral(":/icons/undo"), false);
    m_redoButton = addToolButton("redoButton", QStringLiteral(":/icons/redo"), false);
    // The expanding spacer takes the spare height, which keeps the buttons packed at the top when
    // the frame is taller than they need.
    m_layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Needs every button to exist, since it sets texts on all of them without a null check.
    retranslate();

    // The edit buttons stay out of the group: they are not checkable and only open a form.
    for (QToolButton *tool : {m_handButton, m_cursorButton, m_lineButton, m_multiLineButton, m_squareButton,
                              m_circleButton})
        m_toolGroup->addButton(tool);
    m_toolGroup->setExclusive(true);
    m_operationGroup->addButton(m_addButton);
    m_operationGroup->addButton(m_removeButton);
    m_operationGroup->setExclusive(true);

    // The checkable buttons report through toggled, which also fires when code changes the check;
    // the others report through clicked, which setChecked() does not send.
    connect(m_undoButton, &QToolButton::clicked, this, &DrawToolFrame::undoTriggered);
    connect(m_redoButton, &QToolButton::clicked, this, &DrawToolFrame::redoTriggered);
    connect(m_handButton, &QToolButton::toggled, this, &DrawToolFrame::handEnabled);
    connect(m_cursorButton, &QToolButton::toggled, this, &DrawToolFrame::cursorEnabled);
    connect(m_lineButton, &QToolButton::toggled, this, &DrawToolFrame::lineEnabled);
    connect(m_multiLineButton, &QToolButton::toggled, this, &DrawToolFrame::multiLineEnabled);
    connect(m_squareButton, &QToolButton::toggled, this, &DrawToolFrame::squareEnabled);
    connect(m_circleButton, &QToolButton::toggled, this, &DrawToolFrame::circleEnabled);
    // The form is looked up at the click, after buildForms(), because it may not exist yet when
    // this connection is made. The last argument of showPopup() is how many button heights the
    // form is shifted up.
    connect(m_lineEditButton, &QToolButton::clicked, this, [this] {
        buildForms();
        showPopup(m_lineForm.get(), m_lineButton, 1);
    });
    connect(m_multiLineEditButton, &QToolButton::clicked, this, [this] {
        buildForms();
        showPopup(m_multiLineForm.get(), m_multiLineButton, 1);
    });
    connect(m_squareEditButton, &QToolButton::clicked, this, [this] {
        buildForms();
        showPopup(m_squareForm.get(), m_squareButton, 2);
    });
    connect(m_circleEditButton, &QToolButton::clicked, this, [this] {
        buildForms();
        showPopup(m_circleForm.get(), m_circleButton, 3);
    });
    connect(m_addButton, &QToolButton::toggled, this, &DrawToolFrame::addOperation);
    connect(m_removeButton, &QToolButton::toggled, this, &DrawToolFrame::removeOperation);
    // Slots run in the order they were connected, so a directly connected receiver hears
    // teachingOperation(true) before the handEnabled(true) that teachButtonToggled() may cause.
    connect(m_teachingButton, &QToolButton::toggled, this, &DrawToolFrame::teachingOperation);
    connect(m_teachingButton, &QToolButton::toggled, this, &DrawToolFrame::teachButtonToggled);
    connect(m_deleteButton, &QToolButton::clicked, this, &DrawToolFrame::zoneDeleted);
    connect(m_copyButton, &QToolButton::clicked, this, &DrawToolFrame::zoneCopied);
    connect(m_pasteButton, &QToolButton::clicked, this, &DrawToolFrame::zonePasted);
    connect(m_cutButton, &QToolButton::clicked, this, &DrawToolFrame::zoneCut);

    // These checks send handEnabled(true) and removeOperation(true) while the constructor still
    // runs, before a caller can connect to the new frame. A caller has to take hand and remove as
    // the starting state.
    m_handButton->setChecked(true);
    m_removeButton->setChecked(true);
    // The hidden button keeps its place in the tool group, so checking it from code would still
    // uncheck the current tool.
    m_cursorButton->hide();
    // Teaching stays unavailable to the user until setTeachingButtonEnabled(true).
    m_teachingButton->setEnabled(false);
    if (building == PopupBuilding::AtOnce)
        buildForms();
}

// The groups go first, while the buttons they refer to still exist; the buttons are children of
// the frame and are deleted later by the base class. The forms have no parent and are freed by
// their unique_ptr members, which need the complete form types included above.
DrawToolFrame::~DrawToolFrame()
{
    delete m_toolGroup;
    delete m_operationGroup;
}

// A real change sends two signals: going from remove to add gives addOperation(true) and
// removeOperation(false). Asking for the state already set sends nothing.
void DrawToolFrame::setAddChecked(bool checked)
{
    // The checked button of an exclusive group cannot be unchecked by itself: unchecking add
    // means checking remove.
    if (checked)
        m_addButton->setChecked(true);
    else
        m_removeButton->setChecked(true);
}

// Only decides whether the user can press the button. Disabling it does not uncheck it, so a
// running teaching mode stays checked.
void DrawToolFrame::setTeachingButtonEnabled(bool enabled)
{
    m_teachingButton->setEnabled(enabled);
}

bool DrawToolFrame::isTeachingChecked() const
{
    return m_teachingButton->isChecked();
}

// Works on a disabled button too. A change goes through toggled, so it sends teachingOperation and
// runs teachButtonToggled() just as a click does.
void DrawToolFrame::setTeachingChecked(bool checked)
{
    m_teachingButton->setChecked(checked);
}

// Returns at once if the forms exist, so each edit button can call it on every click. All four are
// built together, which is why a test of m_lineForm is enough elsewhere.
void DrawToolFrame::buildForms()
{
    if (m_lineForm)
        return;
    m_lineForm = std::make_unique<LineDrawForm>();
    m_multiLineForm = std::make_unique<MultiLineDrawForm>();
    m_squareForm = std::make_unique<SquareDrawForm>();
    m_circleForm = std::make_unique<CircleDrawForm>();
    // Qt::Popup makes each form a window of its own that closes on a click outside it. The casts
    // give the list a single element type.
    for (QWidget *form : {static_cast<QWidget *>(m_lineForm.get()), static_cast<QWidget *>(m_multiLineForm.get()),
                          static_cast<QWidget *>(m_squareForm.get()), static_cast<QWidget *>(m_circleForm.get())})
        form->setWindowFlags(Qt::Popup);
    // Both line forms feed the same signal, so a receiver cannot tell a single line from one
    // segment of a polyline.
    connect(m_lineForm.get(), &LineDrawForm::lineReady, this, &DrawToolFrame::lineReady);
    connect(m_multiLineForm.get(), &MultiLineDrawForm::lineReady, this, &DrawToolFrame::lineReady);
    connect(m_squareForm.get(), &SquareDrawForm::squareReady, this, &DrawToolFrame::squareReady);
    connect(m_circleForm.get(), &CircleDrawForm::arcReady, this, &DrawToolFrame::arcReady);
    // With m_lineForm set, the setters now pass the value on to the forms instead of keeping it.
    // This has to come after all four are built, since setMaxRange() uses each of them.
    if (m_maxRangeSet)
        setMaxRange(m_maxRange);
    if (m_totalStepsSet)
        setTotalSteps(m_totalSteps);
}

void DrawToolFrame::setMaxRange(int range)
{
    // The pop-ups' fields all start at zero, which every limit from zero up keeps, so only the
    // last such limit counts; a limit below zero moves the fields, so the pop-ups are built to
    // take it as it comes.
    if (!m_lineForm && range < 0)
        buildForms();
    // A later call replaces the kept value: 10000 and then 8000 before the first opening hands
    // only 8000 to the forms.
    if (!m_lineForm) {
        m_maxRangeSet = true;
        m_maxRange = range;
        return;
    }
    m_lineForm->setMaxRange(range);
    m_multiLineForm->setMaxRange(range);
    m_squareForm->setMaxRange(range);
    m_circleForm->setMaxRange(range);
}

// Follows the same keep or pass on scheme as setMaxRange(), but only the circle form has an angle
// grid to set.
void DrawToolFrame::setTotalSteps(int steps)
{
    if (!m_lineForm) {
        m_totalStepsSet = true;
        m_totalSteps = steps;
        return;
    }
    m_circleForm->setTotalSteps(steps);
}

// Covers the frame's own buttons only; the forms are separate windows without a parent and
// retranslate themselves.
void DrawToolFrame::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Teaching goes with the hand tool, so switching it on drops a checked drawing tool. Switching it
// off enables copy, paste and cut again but leaves the hand tool checked. While those three are
// disabled their shortcuts do not fire either; delete, undo and redo are left alone.
void DrawToolFrame::teachButtonToggled(bool toggled)
{
    if (toggled)
        m_handButton->setChecked(true);
    m_copyButton->setEnabled(!toggled);
    m_pasteButton->setEnabled(!toggled);
    m_cutButton->setEnabled(!toggled);
}

QToolButton *DrawToolFrame::addToolButton(const char *name, const QString &icon, bool checkable)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setIcon(ResourceIcon::get(icon));
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_layout->addWidget(button);
    return button;
}

void DrawToolFrame::addSeparator(const char *name)
{
    auto *line = new QFrame(this);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_layout->addWidget(line);
}

void DrawToolFrame::showPopup(QWidget *form, QToolButton *toolButton, int k)
{
    // Sends the tool's enabled signal if it was not the current tool, so receivers have switched
    // before a shape can arrive from the form.
    toolButton->setChecked(true);
    // The form takes its laid-out size before it is placed by its width.
    if (form->layout())
        form->layout()->activate();
    const QPoint p = toolButton->mapToGlobal(toolButton->pos());
    const int h = toolButton->height();
    const int w = form->width();
    // The form's right edge ends 4 pixels left of p: with p.x() 1000 and a width of 308 it moves
    // to x 689, and its last column is 689 + 307 = 996.
    form->move(p.x() - (w - 1) - 4, p.y() - k * h);
    form->show();
    form->raise();
}

// Runs once in the constructor and again on each language change, so it may only set properties
// that can safely be set repeatedly.
void DrawToolFrame::retranslate()
{
    m_handButton->setText(tr("Select"));
    m_handButton->setToolTip(tr("Move"));
    m_cursorButton->setText(tr("Select"));
    m_lineButton->setText(tr("Line"));
    m_lineButton->setToolTip(tr("Line"));
    m_lineEditButton->setText(QString());
    m_lineEditButton->setToolTip(tr("Line numeric input"));
    m_multiLineButton->setText(tr("..."));
    m_multiLineButton->setToolTip(tr("Multi-Line"));
    m_multiLineEditButton->setText(tr("..."));
    m_multiLineEditButton->setToolTip(tr("Multi-Line numeric input"));
    m_squareButton->setText(tr("Square"));
    m_squareButton->setToolTip(tr("Square"));
    m_squareEditButton->setText(QString());
    m_squareEditButton->setToolTip(tr("Square numeric input"));
    m_circleButton->setText(tr("Circle"));
    m_circleButton->setToolTip(tr("Circle"));
    m_circleEditButton->setText(QString());
    m_circleEditButton->setToolTip(tr("Circle numeric input"));
    m_addButton->setText(tr("Add"));
    m_addButton->setToolTip(tr("Add"));
    m_removeButton->setText(tr("Remove"));
    m_removeButton->setToolTip(tr("Remove"));
    m_teachingButton->setText(tr("Teaching"));
    m_teachingButton->setToolTip(tr("Teaching"));
    m_copyButton->setText(tr("Copy"));
    m_cutButton->setText(tr("Cut"));
    m_pasteButton->setText(tr("Paste"));
    m_deleteButton->setText(tr("Delete"));
    m_undoButton->setText(tr("Undo"));
    m_undoButton->setToolTip(tr("Undo"));
    m_redoButton->setText(tr("Redo"));
    m_redoButton->setToolTip(tr("Redo"));

    // Must come after the setText() calls above: setText() replaces a button's shortcut with the
    // mnemonic in the text, or clears it if there is none.
    m_copyButton->setShortcut(QKeySequence(tr("Ctrl+Shift+C")));
    m_cutButton->setShortcut(QKeySequence(tr("Ctrl+Shift+X")));
    m_pasteButton->setShortcut(QKeySequence(tr("Ctrl+Shift+V")));
    m_deleteButton->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));

    // The keys in brackets are plain text, not read from the shortcuts, so a changed shortcut
    // needs a change here as well.
    m_copyButton->setToolTip(tr("Copy") + QStringLiteral(" (Ctrl+Shift+C)"));
    m_cutButton->setToolTip(tr("Cut") + QStringLiteral(" (Ctrl+Shift+X)"));
    m_pasteButton->setToolTip(tr("Paste") + QStringLiteral(" (Ctrl+Shift+V)"));
    m_deleteButton->setToolTip(tr("Delete") + QStringLiteral(" (Ctrl+Shift+Del)"));
}
