#pragma once

#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

class QIODevice;

// Qt keeps its SAX reader in 5.15 only as deprecated API; the area files are read with it.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlDefaultHandler>

#include "model/support/undoredosupport.h"

class AreaObject;
class AreaTableModel;
class RegionObject;

// Reads an area XML file into the local areas of an area table. Before the parse every local
// area is saved as text and reset, so that a failed import can be undone and a successful one
// replaces the areas completely. Problems never stop the parse: they are collected as import
// failures, which undo the import, and corrections, which keep it.
class XmlFileHandler : public QXmlDefaultHandler
{
public:
    enum ImportFailError {
        AreaCountError = 0x01,
        AreaConfigurationError = 0x02,
        FileFormatError = 0x04,
    };
    Q_DECLARE_FLAGS(ImportFailErrors, ImportFailError)

    enum AreaUnsupportError {
        ScanSkipCountDisabled = 0x01,
        ResponseTimeAdjusted = 0x02,
        CommentCharactersRemoved = 0x04,
        ScanSkipCountReset = 0x08,
        MinDetectionWidthReset = 0x10,
    };
    Q_DECLARE_FLAGS(AreaUnsupportErrors, AreaUnsupportError)

    // Steps of a full-resolution region: 270 degrees in quarter degrees, both ends included.
    static constexpr int FullSteps = 1081;
    // The longest comment an area takes.
    static constexpr int MaxCommentLength = 64;
    // The longest text one element may hold: five times the longest list the format gives (1081
    // entries of the widest number). A longer text is no area file.
    static constexpr int MaxElementText = 65536;

    XmlFileHandler();
    ~XmlFileHandler() override;

    void setVersionType(int type) { m_versionType = type; }
    int versionType() const { return m_versionType; }
    // Saves every row's local area as text, with its undo history, and resets it. Called once,
    // before the parse.
    void setAreaModel(AreaTableModel *model);

    // Reads the file from the device into the areas. False when the file is not well formed, or
    // declares a document type or entities (an area file has none, and an entity may stand for
    // more text than memory holds), or an element holds a longer text than the format allows.
    bool parse(QIODevice *device);

    bool startElement(const QString &namespaceURI, const QString &localName, const QString &qName,
                      const QXmlAttributes &attributes) override;
    bool endElement(const QString &namespaceURI, const QString &localName, const QString &qName) override;
    bool characters(const QString &text) override;
    bool startDTD(const QString &name, const QString &publicId, const QString &systemId) override;
    bool internalEntityDecl(const QString &name, const QString &value) override;
    bool externalEntityDecl(const QString &name, const QString &publicId, const QString &systemId) override;
    bool skippedEntity(const QString &name) override;

    virtual QVector<QSharedPointer<AreaObject>> resultAreas();
    // Gives every row back the text and the undo history saved by setAreaModel: a refused
    // import leaves no trace.
    void restoreSnapshot();
    // Makes an accepted import one change of every area: its history from before the import,
    // with the imported state as the newest step.
    void recordImport();

    ImportFailErrors importErrors() const { return m_importErrors; }
    AreaUnsupportErrors unsupportErrors() const { return m_unsupportErrors; }
    bool isRootSeen() const { return m_rootSeen; }

protected:
    // What was read of one "Region" element.
    struct RegionRecord
    {
        bool isEmpty() const { return !hasType && texts.isEmpty() && numbers.isEmpty(); }
        bool hasType = false;
        QString type;
        QHash<QString, QString> texts;   // "Points", "Vertices"
        QHash<QString, int> numbers;     // delays, tolerance, response time, filters
    };
    using RegionRecords = QVector<RegionRecord>;

    // What was read of one "Area" element.
    struct AreaRecord
    {
        bool hasType = false;
        QString type;
        bool hasId = false;
        int id = 0;
        bool hasComment = false;
        QString comment;
        bool hasScanSkipCount = false;
        int scanSkipCount = 0;
        bool hasRegions = false;
        RegionRecords regions;
    };

    // Holds an area's change reports (and its undo snapshot) until the area is done: one
    // report per area instead of one per region and value.
    class AreaBatch
    {
    public:
        explicit AreaBatch(AreaObject *area);
        ~AreaBatch();
        AreaBatch(const AreaBatch &) = delete;
        AreaBatch &operator=(const AreaBatch &) = delete;

    private:
        AreaObject *m_area;
    };

    virtual void applyArea(const AreaRecord &record) = 0;
    // What sets the models' area rules apart.
    struct AreaRules
    {
        // The error a normal area that is not enabled gives.
        ImportFailError disabledAreaError;
        // Whether the reference region is refused in a reference area that is not enabled.
        bool referenceNeedsEnabledArea;
    };
    // Applies an area record as every model does: the reference area's region, or a normal
    // area found, checked and given its comment and scan skip count, then its regions through
    // applyAreaRegions, all inside one batch of the area.
    void applyAreaRecord(const AreaRecord &record, const AreaRules &rules);
    // The regions of a normal area's record, applied to the enabled area.
    virtual void applyAreaRegions(AreaObject &area, const AreaRecord &record) = 0;
    virtual void applyProtection(RegionObject *region, const RegionRecord &record, int number);
    virtual void applyWarning(RegionObject *region, const RegionRecord &record, int number);
    virtual void applyReference(RegionObject *region, const RegionRecord &record);
    virtual void applyMuting(RegionObject *region, const RegionRecord &record, int number);
    virtual void applyPoints(RegionObject *region, const RegionRecord &record) = 0;
    virtual int filterScanSkipCount(int value) = 0;

    void applyRegion(RegionObject *region, const RegionRecord &record);
    // Applies the delays of the record; a region that does not take one is noted.
    void applyDelays(RegionObject *region, const RegionRecord &record);
    // The record's points and vertices as the region's point entries; reduced to the region's
    // grid when reduce is set and the list is not already of the region's own length.
    void writePoints(RegionObject *region, const RegionRecord &record, bool reduce);
    QString filterComment(const AreaObject &area, const QString &text);
    // Common part of the rules that apply a normal area's comment and scan skip count.
    void applyCommentAndScanSkip(AreaObject &area, const AreaRecord &record);

    static int intValue(const RegionRecord &record, const QString &key, int defaultValue);
    static RegionRecord findRegionRecord(const RegionRecords &records, const QString &word);
    static RegionRecord findNumberedRegionRecord(const RegionRecords &records, const QString &word, int number);
    static int regionIndexFromType(const QString &type, const QString &word);

    void addImportError(ImportFailError error) { m_importErrors |= error; }
    void addUnsupportError(AreaUnsupportError error) { m_unsupportErrors |= error; }

    AreaTableModel *m_model = nullptr;

private:
    void startStep(const QString &name, const QXmlAttributes &attributes);
    void endStep(const QString &name);
    void formatError();

    int m_versionType = -1;
    ImportFailErrors m_importErrors;
    AreaUnsupportErrors m_unsupportErrors;
    QStringList m_stack;
    QHash<QString, QString> m_texts;
    AreaRecord m_area;
    RegionRecords m_regions;
    RegionRecord m_region;
    const QString m_rootName = QStringLiteral("QVRZonewright");
    bool m_inRoot = false;
    bool m_rootSeen = false;
    QStringList m_snapshot;
    QVector<UndoRedoSupport::History> m_histories;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(XmlFileHandler::ImportFailErrors)
Q_DECLARE_OPERATORS_FOR_FLAGS(XmlFileHandler::AreaUnsupportErrors)

QT_WARNING_POP
