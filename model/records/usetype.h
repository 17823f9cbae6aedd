#pragma once

#include <QList>
#include <QMetaType>

// How an encoder input pattern is used.
enum UseType : int {
    NotUsed = 0,
    StaticInput = 1,
    EncoderInput = 2,
};

Q_DECLARE_METATYPE(UseType)
Q_DECLARE_METATYPE(QList<UseType>)
