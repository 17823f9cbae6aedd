#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "shippeddefinitions.h"

// Definition files for the page tests: a temporary plugins folder with one product "P0" whose
// versions are given as JSON texts, read by the real profile manager. The folder override is
// dropped again, and the manager destroyed, when the fixture goes.
class PagePlugins
{
public:
    // versions[i] becomes version code i.
    explicit PagePlugins(const QList<QByteArray> &versions);
    ~PagePlugins();

    bool isValid() const { return m_valid; }
    // Selects version code i of the product.
    void select(int version) const;
    // Writes a further file of the product, named without the suffix.
    bool addProductFile(const QString &name, const QByteArray &text);

private:
    QTemporaryDir m_folder;
    bool m_valid = false;
};
