#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QPair>
#include <QVector>

// An SD-card settings file read back: the target records (device identifier and its
// 8-character password), the request frames in file order, and whether anything was found.
class SDCardSettings
{
public:
    SDCardSettings();

    // Registers the type under the name "SDCardSettings" (once per process).
    static void registerMetaType();

    QVector<QPair<QByteArray, QByteArray>> targets;
    QVector<QByteArray> frames;
    bool valid = false;
};

Q_DECLARE_METATYPE(SDCardSettings)
