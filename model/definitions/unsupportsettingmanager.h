#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class AbstractCheckUnSupportSettings;

// Holds the unsupported-settings checker of one model/version pair. The checker classes
// belong to a higher layer: the application registers the factory that makes them, so the
// data model never links upwards.
class UnSupportSettingManager : public QObject
{
    Q_OBJECT

public:
    // Returns a new checker for (model, version) with the given parent, or none when the
    // pair has no checker.
    using CheckerFactory = std::function<AbstractCheckUnSupportSettings *(int model, int version, QObject *parent)>;

    static void setCheckerFactory(CheckerFactory factory);

    explicit UnSupportSettingManager(QObject *parent);
    ~UnSupportSettingManager() override;

    void setModelAndVersion(int &model, int &version);
    AbstractCheckUnSupportSettings *checker() const;

    int model() const { return m_model; }
    int version() const { return m_version; }

private:
    void createChecker();

    int m_model = 0;
    int m_version = 0;
    QPointer<AbstractCheckUnSupportSettings> m_checker;
};
