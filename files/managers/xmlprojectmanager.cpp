/*
 * Imports and exports areas as XML, with a reader and a writer chosen by sensor model for each
 * operation. An import parses into a handler that works on the area table model, then either
 * restores the snapshot or records the import and announces the areas. An export collects the
 * model's local areas and streams them into a QSaveFile. The model and version type must be set
 * before either operation.
 */
#include "files/managers/xmlprojectmanager.h"

#include "files/xml/abstractxmlsavemanager.h"
#include "files/xml/xmlfilehandler.h"
#include "files/xml/xmlfilehandler_mzc.h"
#include "files/xml/xmlfilehandler_rv.h"
#include "files/xml/xmlfilehandler_rva.h"
#include "files/xml/xmlsave_mzc.h"
#include "files/xml/xmlsave_rv.h"
#include "files/xml/xmlsave_rva.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

// Silences deprecation warnings up to the matching pop at the end of the file.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

XmlProjectManager::XmlProjectManager(QObject *parent)
    : ProjectManager(parent)
{
}

XmlProjectManager::~XmlProjectManager() = default;

QString XmlProjectManager::description() const
{
    return tr("XML File");
}

QString XmlProjectManager::suffix() const
{
    return QStringLiteral("xml");
}

std::unique_ptr<XmlFileHandler> XmlProjectManager::createFileHandler() const
{
    std::unique_ptr<XmlFileHandler> handler;
    // Models other than MZC and RVA get the RV reader, including the initial value -1;
    // createSaveManager chooses the writer the same way.
    switch (sensorModel()) {
    case SensorTypeInformation::MZC:
        handler = std::make_unique<XmlFileHandler_MZC>();
        break;
    case SensorTypeInformation::RVA:
        handler = std::make_unique<XmlFileHandler_RVA>();
        break;
    default:
        handler = std::make_unique<XmlFileHandler_RV>();
        break;
    }
    handler->setVersionType(versionType());
    return handler;
}

std::unique_ptr<AbstractXmlSaveManager> XmlProjectManager::createSaveManager() const
{
    std::unique_ptr<AbstractXmlSaveManager> writer;
    switch (sensorModel()) {
    case SensorTypeInformation::MZC:
        writer = std::make_unique<XmlSave_MZC>();
        break;
    case SensorTypeInformation::RVA:
        writer = std::make_unique<XmlSave_RVA>();
        break;
    default:
        writer = std::make_unique<XmlSave_RV>();
        break;
    }
    writer->setVersionType(versionType());
    return writer;
}

ProjectManager::OperationError XmlProjectManager::load(const QString &fileName, quint64 *)
{
    // A directory is rejected here too, not just a missing path.
    if (!QFileInfo(fileName).isFile())
        return FileNotFoundError;
    QFile file(fileName);
    std::unique_ptr<XmlFileHandler> handler = createFileHandler();
    // The handler needs the model before parsing, as restoreSnapshot() has to give its areas back
    // on failure.
    handler->setAreaModel(areaModel());
    const bool parsed = file.open(QIODevice::ReadOnly) && handler->parse(&file);
    if (!parsed) {
        handler->restoreSnapshot();
        return CorruptedContentError;
    }

    const QVector<QSharedPointer<AreaObject>> areas = handler->resultAreas();
    XmlFileHandler::ImportFailErrors errors = handler->importErrors();
    // Well-formed XML without the expected root parses without complaint, so it is turned into an
    // import error here.
    if (!handler->isRootSeen())
        errors |= XmlFileHandler::FileFormatError;
    // Any error bit undoes the whole import; the areas are restored before the signal, so
    // receivers already see the old state.
    if (errors) {
        handler->restoreSnapshot();
        emit xmlFileImportErrors(errors);
        return ImportFailError;
    }
    // Reached only without import errors. Unsupported values do not undo the import; they are
    // announced ahead of the areas.
    handler->recordImport();
    if (handler->unsupportErrors())
        emit currentAreasUnsupported(handler->unsupportErrors());
    emit allAreasChanged(areas);
    return NoError;
}

ProjectManager::OperationError XmlProjectManager::save(const QString &fileName, bool)
{
    // Written beside the target and moved over it only when complete: a full disk or a
    // failing device never leaves a partial file in place of a good one.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return FileAccessError;
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(QStringLiteral("QVRZonewright"));

    QVector<QSharedPointer<AreaObject>> areas;
    // Without an area model the list stays empty and the saver is still called with it.
    if (AreaTableModel *model = areaModel()) {
        for (int row = 0; row < model->rowCount(); ++row)
            areas.append(model->localArea(row));
    }
    std::unique_ptr<AbstractXmlSaveManager> saver = createSaveManager();
    saver->write(areas, &writer);

    writer.writeEndElement();
    writer.writeEndDocument();
    // The end of the document may still wait in the file's buffer, and commit() would put the
    // file in place even when writing it fails: it is flushed and checked first.
    if (writer.hasError() || file.error() != QFileDevice::NoError || !file.flush() || !file.commit())
        return FileAccessError;
    return NoError;
}

QT_WARNING_POP
