#pragma once

#include <QFrame>
#include <QPointF>
#include <QVector>

#include <memory>

class CircleDrawForm;
class LineDrawForm;
class MultiLineDrawForm;
class QButtonGroup;
class SquareDrawForm;
class QToolButton;
class QVBoxLayout;

// The strip of tool buttons beside the area canvas: the hand tool, the drawing tools with
// their numeric pop-ups, add or remove, the teaching toggle, copy / cut / paste / delete of
// the current region, undo and redo. It draws nothing and knows no region; it reports the
// user's choices as signals. Shapes typed into the pop-ups leave as lineReady, squareReady
// and arcReady in canvas coordinates, like shapes drawn with the mouse.
class DrawToolFrame : public QFrame
{
    Q_OBJECT

public:
    enum OperationType {
        AddOperation = 0,
        RemoveOperation = 1,
    };
    Q_ENUM(OperationType)

    // When the numeric pop-ups are built: with the frame, or when the first of them opens (with
    // the limits the frame was given until then), which spares a page that is not shown at
    // start their widgets.
    enum class PopupBuilding { AtOnce, WhenFirstOpened };

    explicit DrawToolFrame(QWidget *parent = nullptr, PopupBuilding building = PopupBuilding::AtOnce);
    ~DrawToolFrame() override;

    // Checks or unchecks the add button; the remove button follows the other way.
    void setAddChecked(bool checked);
    void setTeachingButtonEnabled(bool enabled);
    bool isTeachingChecked() const;
    void setTeachingChecked(bool checked);
    // The limit of every numeric pop-up, in mm from the scanner.
    void setMaxRange(int range);
    // The scanner's step count of a full turn: the angle grid of the circle pop-up.
    void setTotalSteps(int steps);

signals:
    void handEnabled(bool toggled);
    void cursorEnabled(bool toggled);
    void lineEnabled(bool toggled);
    void multiLineEnabled(bool toggled);
    void squareEnabled(bool toggled);
    void circleEnabled(bool toggled);
    void addOperation(bool toggled);
    void removeOperation(bool toggled);
    void teachingOperation(bool toggled);
    void zoneDeleted();
    void zoneCopied();
    void zonePasted();
    void zoneCut();
    void lineReady(QPointF start, QPointF end);
    void squareReady(QVector<QPointF> points);
    // Declared for a numeric circle; the frame never sends it.
    void circleReady(QPointF start, QPointF end);
    void arcReady(QPointF center, double radius, double startAngle, double endAngle);
    void undoTriggered();
    void redoTriggered();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void teachButtonToggled(bool toggled);

private:
    QToolButton *addToolButton(const char *name, const QString &icon, bool checkable);
    void addSeparator(const char *name);
    // Checks the form's tool and opens the form k button heights above the tool button,
    // just left of the strip.
    void showPopup(QWidget *form, QToolButton *toolButton, int k);
    void retranslate();
    // Builds the four pop-ups, once, and hands them the limits kept for them.
    void buildForms();

    QVBoxLayout *m_layout = nullptr;
    QButtonGroup *m_toolGroup = nullptr;
    QButtonGroup *m_operationGroup = nullptr;
    std::unique_ptr<LineDrawForm> m_lineForm;
    std::unique_ptr<MultiLineDrawForm> m_multiLineForm;
    std::unique_ptr<SquareDrawForm> m_squareForm;
    std::unique_ptr<CircleDrawForm> m_circleForm;
    // The limits given before the pop-ups exist; unset ones are the pop-ups' own.
    bool m_maxRangeSet = false;
    int m_maxRange = 0;
    bool m_totalStepsSet = false;
    int m_totalSteps = 0;

    QToolButton *m_handButton = nullptr;
    QToolButton *m_cursorButton = nullptr;
    QToolButton *m_lineButton = nullptr;
    QToolButton *m_lineEditButton = nullptr;
    QToolButton *m_multiLineButton = nullptr;
    QToolButton *m_multiLineEditButton = nullptr;
    QToolButton *m_squareButton = nullptr;
    QToolButton *m_squareEditButton = nullptr;
    QToolButton *m_circleButton = nullptr;
    QToolButton *m_circleEditButton = nullptr;
    QToolButton *m_addButton = nullptr;
    QToolButton *m_removeButton = nullptr;
    QToolButton *m_teachingButton = nullptr;
    QToolButton *m_copyButton = nullptr;
    QToolButton *m_cutButton = nullptr;
    QToolButton *m_pasteButton = nullptr;
    QToolButton *m_deleteButton = nullptr;
    QToolButton *m_undoButton = nullptr;
    QToolButton *m_redoButton = nullptr;
};
