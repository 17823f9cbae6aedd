#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointer>
#include <QString>

#include "model/records/sensortypeinformation.h"

class AbstractRegionFactory;

// The item model behind every table of areas: one row per area, three columns (label, state,
// preview). It fixes the roles, the look of the cells, the copy buffer, the exchange of whole
// tables as text and the drag format "application/areas.list"; the rows themselves are the
// business of the concrete table.
class AbstractAreaTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor NOTIFY errorColorChanged)
    Q_PROPERTY(QColor dirtyColor READ dirtyColor WRITE setDirtyColor NOTIFY dirtyColorChanged)
    Q_PROPERTY(QColor cleanColor READ cleanColor WRITE setCleanColor NOTIFY cleanColorChanged)
    Q_PROPERTY(int stateFieldWidth READ stateFieldWidth WRITE setStateFieldWidth NOTIFY stateFieldWidthChanged)
    Q_PROPERTY(QFont labelFieldFont READ labelFieldFont WRITE setLabelFieldFont NOTIFY labelFieldFontChanged)
    Q_PROPERTY(int previewFieldWidth READ previewFieldWidth WRITE setPreviewFieldWidth NOTIFY previewFieldWidthChanged)

public:
    enum Role {
        PreviewRole = 257,
        OrientationRole = 258,
    };
    Q_ENUM(Role)

    enum Column {
        LabelColumn = 0,
        StateColumn = 1,
        PreviewColumn = 2,
        ColumnCount = 3,
    };
    Q_ENUM(Column)

    // While one lives, areaChanged is announced once, when the last one goes, however many areas
    // changed meanwhile: for reads of many areas, whose listeners look at all of the areas.
    class AreaChangeHold
    {
    public:
        explicit AreaChangeHold(AbstractAreaTableModel *model);
        ~AreaChangeHold();
        AreaChangeHold(const AreaChangeHold &) = delete;
        AreaChangeHold &operator=(const AreaChangeHold &) = delete;

    private:
        QPointer<AbstractAreaTableModel> m_model;
    };

    static const char *const MimeType;
    // Areas one drop may carry: the scanner numbers areas with two hexadecimal digits.
    static constexpr int MaxDroppedAreas = 256;
    // How long a drop waits for the view to remove the dragged source rows before it gives
    // the remote copies back anyway (a drop from another table removes nothing here).
    static constexpr int DefaultDropRemovalGrace = 100; // milliseconds

    explicit AbstractAreaTableModel(QObject *parent = nullptr);
    ~AbstractAreaTableModel() override;

    // Qt item model
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    // Refused (false, nothing changed) when the data is not a list of areas, the row lies
    // behind the end, the list holds more than MaxDroppedAreas areas or a malformed one, or
    // the rows cannot be inserted: a move then keeps its source rows.
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    // For tests: the drop's wait for the view's removal of the source rows.
    void setDropRemovalGrace(int milliseconds) { m_dropRemovalGrace = milliseconds; }

    virtual bool isAreaDirty(int index) const = 0;
    virtual bool isAreaValid(int index) const = 0;
    virtual bool isAreaForceValid(int index) const = 0;
    virtual bool hasAreaError(int index) const = 0;
    virtual QColor dirtyColor() const;
    virtual QColor cleanColor() const;
    virtual bool isCopyBufferEmpty() const;
    virtual QString pasteContent() const;
    virtual bool areAllAreasDefault() const;
    virtual bool hasChangedAreas() const;
    virtual bool hasDirtyAreas() const;
    virtual int maxUndoSize() const;
    virtual int firstEnabledAreaIndex() const = 0;
    virtual QPainterPath fieldOfView() const;
    virtual double minRange() const;
    virtual double maxRange() const;
    virtual double protectionRange() const;
    virtual bool supportsDetached() const;
    virtual bool isMutingEnabled() const;
    virtual int minDetectionWidth() const;
    virtual QString localContent() const;
    virtual QString remoteContent() const;
    virtual QString localAreaContent(int index) const = 0;
    virtual QString remoteAreaContent(int index) const = 0;
    virtual void setLocalAreaContent(int index, QString text) = 0;
    virtual void setRemoteAreaContent(int index, QString text) = 0;
    virtual bool canUndo(int index) const = 0;
    virtual bool canRedo(int index) const = 0;
    virtual bool isAreaEditable(int index) const = 0;
    virtual bool isAreaDefault(int index) const = 0;
    virtual bool isAreaChanged(int index) const = 0;
    virtual bool isAreaEnabled(int index) const = 0;
    // True for an existing row whose local area has only empty regions and no comment.
    virtual bool isAreaEmpty(int index) const = 0;
    // Every row empty; true without rows.
    bool areAllAreasEmpty() const;
    virtual int restRegions() const = 0;
    virtual QFont labelFieldFont() const;
    virtual int regionCount() const = 0;
    virtual AbstractRegionFactory *regionFactory() const = 0;

    virtual QColor stateColor(int index) const;
    virtual QString stateText(int index) const;

    QColor errorColor() const;
    int stateFieldWidth() const;
    int previewFieldWidth() const;

    // The separator between the remote and the local text of a dragged row, and between the
    // areas of the whole-table texts.
    QString tableSeparator() const;

signals:
    void dirtyColorChanged(QColor arg);
    void cleanColorChanged(QColor arg);
    void actionStateChanged(QModelIndex topLeft, QModelIndex bottomRight);
    void labelFieldFontChanged(QFont font);
    void stateFieldWidthChanged(int value);
    void previewFieldWidthChanged(int previewFieldWidth);
    void errorColorChanged(QColor errorColor);
    void areaChanged();

public slots:
    virtual void setRestRegions(int count) = 0;
    void resetCopy();
    virtual void setItemCount(int count);
    virtual void setRegionCount(int count) = 0;
    virtual void setErrorColor(QColor arg);
    virtual void setDirtyColor(QColor arg);
    virtual void setCleanColor(QColor arg);
    virtual void copyArea(int index);
    virtual void cutArea(int index);
    virtual void pasteArea(int index);
    virtual void deleteLocalArea(int index) = 0;
    virtual void deleteRemoteArea(int index) = 0;
    virtual void deleteLocalAreas();
    virtual void deleteRemoteAreas();
    virtual void resetCopyBuffer();
    virtual void undo(int index) = 0;
    virtual void redo(int index) = 0;
    virtual void setMaxUndoSize(int value);
    virtual void setTolerance(int tolerance) = 0;
    virtual void setFieldOfView(QPainterPath field);
    virtual void setProtectionRange(double range);
    virtual void setMinDetectionWidth(int value);
    virtual void setMinDetectionWidth(int areaNum, int value);
    virtual void setIsRainFilter(int areaNum, bool isEnable);
    virtual void setWarningRange(double range) = 0;
    virtual void setMutingEnabled(bool enabled);
    virtual void setMutingItemEnabled(int index, bool enabled) = 0;
    virtual void setMasterSlaveEnabled(bool condition) = 0;
    virtual void setVersionType(int type, SensorTypeInformation::SensorModel model) = 0;
    virtual void setMasterSlaveCurrentDevice(int index) = 0;
    virtual void setMasterSlave_SlaveOutputsUsed(bool enabled) = 0;
    virtual void setMasterSlave_RVCompatibleModeEnabled(bool isEnable) = 0;
    virtual bool getMasterSlave_RVCompatibleModeEnabled() = 0;
    virtual void setEnabled(int index, bool enabled) = 0;
    virtual void setMinRange(double range);
    virtual void setMaxRange(double range);
    virtual void setSupportsDetached(bool state);
    virtual void setLocalContent(QString content);
    // Reads the texts into the local copies of the rows exactly as setLocalContent reads them
    // joined, each followed by the table separator: an empty text is passed over and the texts
    // after it move up a row, and a text the separator cuts is read in its parts.
    void setLocalContents(const QStringList &texts);
    virtual void setRemoteContent(QString content);
    virtual void cleanArea(int id) = 0;
    virtual void cleanAreas() = 0;
    virtual void resetAreas() = 0;
    virtual void resetArea(int index) = 0;
    virtual void setAreaId(int index, int id) = 0;
    virtual void setLabelFieldFont(QFont font);
    virtual void setStateFieldWidth(int value);
    virtual void setPreviewFieldWidth(int previewFieldWidth);
    virtual void resetUndoState() = 0;
    virtual void setError(int index, bool state) = 0;
    virtual void clearErrors() = 0;
    virtual void updateRegionFactory() = 0;

private slots:
    void recoverRemoteArea();

protected:
    // Emits actionStateChanged over column 0 of the given rows (all rows by default).
    void announceActionState(int first = 0, int last = -1);

    // The colours of the state cell, one per state, as the values views take for its
    // background. Each is made once per colour and handed out shared: a colour copied into a
    // new value allocates, and views ask every row on every repaint.
    enum StateShade { ErrorShade, DirtyShade, CleanShade };
    QVariant stateColorValue(StateShade shade) const
    {
        const QVariant &value = m_stateColorValues[shade];
        return value.isValid() ? value : keepStateColorValue(shade);
    }
    // The label font as the value views take, handed out shared in the same way: a font copied
    // into a new value per cell costs more than the rest of the cell.
    QVariant labelFontValue() const
    {
        return m_labelFontValue.isValid() ? m_labelFontValue : keepLabelFontValue();
    }
    // How the label column places its text.
    static constexpr int LabelAlignment = int(Qt::AlignHCenter | Qt::AlignVCenter);
    // What the cells of a column take for their size (the label column's from the font).
    QSize cellSizeHint(int column) const
    {
        if (column == LabelColumn)
            return m_labelSizeKnown ? m_labelSize : keepLabelSize();
        return column == StateColumn ? QSize(m_stateFieldWidth, m_stateFieldWidth)
                                     : QSize(m_previewFieldWidth, m_previewFieldWidth);
    }
    // What a cell of a row known to exist shows for a role other than the tool tip: the look
    // of the label, state and preview columns.
    QVariant cellStyle(int row, int column, int role) const;

private:
    // Stores a changed look-and-feel value and announces the column it shows in.
    template<typename T>
    bool restyle(T &member, const T &value, int column, const QVector<int> &roles);
    QSize keepLabelSize() const;
    QVariant keepStateColorValue(StateShade shade) const;
    QVariant keepLabelFontValue() const;
    static QStringList splitTable(const QString &content, const QString &separator);
    // The parts splitTable finds in the texts joined, each followed by the separator.
    QStringList joinedParts(const QStringList &texts) const;
    // Reads each part into the local copy of its row, letting events run before each.
    void readLocalParts(const QStringList &parts);
    void finishDropRestore();

    QColor m_errorColor;
    QColor m_dirtyColor;
    QColor m_cleanColor;
    QString m_copyBuffer;
    int m_maxUndoSize = 50;
    QPainterPath m_fieldOfView;
    double m_maxRange = 0.0;
    double m_minRange = 0.0;
    double m_protectionRange = 0.0;
    int m_minDetectionWidth = 0;
    bool m_supportsDetached = false;
    QString m_tableSeparator;
    int m_stateFieldWidth = 10;
    QFont m_labelFieldFont;
    // Size of the label text in that font, measured once per font: views ask it for every row.
    mutable QSize m_labelSize;
    mutable bool m_labelSizeKnown = false;
    mutable QVariant m_labelFontValue;
    // Indexed by StateShade; empty until asked, and emptied when its colour changes.
    mutable QVariant m_stateColorValues[3];
    int m_previewFieldWidth = 100;
    QString m_remoteBackup;
    bool m_mutingEnabled = false;

    // A drop inserts the dragged rows; the view removes the source rows afterwards. The remote
    // copies saved before the drop are given back by position once that removal has happened.
    int m_restoreRowCount = -1;
    bool m_restoreAwaitsRemoval = false;
    // Live AreaChangeHold objects, and whether an area changed under them.
    int m_areaChangeHolds = 0;
    bool m_areaChangeHeld = false;
    int m_dropRemovalGrace = DefaultDropRemovalGrace;
};
