/*
 * Base constructor; registers FileErrorResponse, as queued signal connections need.
 */
#include "files/project/isafetyprojectfile.h"

ISafetyProjectFile::ISafetyProjectFile(QObject *parent)
    : QObject(parent)
{
    FileErrorResponse::registerMetaType();
}

ISafetyProjectFile::~ISafetyProjectFile() = default;
