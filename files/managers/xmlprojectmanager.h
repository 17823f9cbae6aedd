#pragma once

#include "files/managers/projectmanager.h"

#include <memory>

class AbstractXmlSaveManager;
class XmlFileHandler;

// Area XML files (xml): an import replaces the local areas of the area table model with the
// areas of the file, an export writes the local areas. Nothing else of the configuration is
// read or written. A failed import gives every local area back; an export replaces the target
// only with a complete file.
class XmlProjectManager : public ProjectManager
{
    Q_OBJECT

public:
    explicit XmlProjectManager(QObject *parent = nullptr);
    ~XmlProjectManager() override;

    QString description() const override;
    QString suffix() const override;
    // FileNotFoundError, CorruptedContentError (areas restored), ImportFailError with
    // xmlFileImportErrors (areas restored), or NoError with currentAreasUnsupported (when
    // something was corrected) and allAreasChanged. unsupportedErrors is left untouched.
    OperationError load(const QString &fileName, quint64 *unsupportedErrors) override;
    // Writes the local areas whatever remoteAreas says; FileAccessError when the file could not
    // be written completely (the previous file then stays).
    OperationError save(const QString &fileName, bool remoteAreas) override;

    // The reader and the writer of the current model.
    std::unique_ptr<XmlFileHandler> createFileHandler() const;
    std::unique_ptr<AbstractXmlSaveManager> createSaveManager() const;
};
