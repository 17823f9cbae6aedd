#pragma once

#include "files/managers/projectmanager.h"

#include <QHash>
#include <QList>
#include <QString>

class ISafetyProjectReport;

// The manager of the report kind: its save prints the stored configuration, areas, pictures
// and logs as a PDF report through the report class of the model and firmware. It reads no
// files. The report is printed to a temporary file beside the target, which replaces the
// target only when the report was written completely.
class PdfProjectManager : public ProjectManager
{
    Q_OBJECT

public:
    explicit PdfProjectManager(QObject *parent = nullptr);
    ~PdfProjectManager() override;

    // Makes every FileAreaManager created from now on hold a PdfProjectManager.
    static void install();

    QString description() const override;
    QString suffix() const override;
    // NoError, FileAccessError when no report class matches the model and firmware or another
    // save of this manager is still running, ExtensionNotSupportedError when the report could
    // not be written (the target then keeps its previous content).
    OperationError save(const QString &fileName, bool remoteAreas) override;

    // A new report of the class for the stored model and version type, owned by this manager;
    // null when none matches.
    virtual ISafetyProjectReport *createReport();

    // The value texts of the report, in the current language.
    QHash<bool, QString> inputSourceTexts() const;
    QHash<int, QString> areaInputDelayTexts() const;
    QHash<int, QString> operationModeTexts() const;
    QHash<int, QString> mutingInputIntervalTexts() const;
    QHash<int, QString> interlockDelayTexts() const;
    QHash<int, QString> startRestartTexts() const;
    QHash<int, QString> maxMutingPeriodTexts() const;
    QHash<int, QString> maxOverridePeriodTexts() const;
    QHash<int, QString> minDetectionWidthTexts() const;
    QHash<int, QString> rainFilterMinDetectionWidthTexts() const;
    QHash<int, QString> auxiliaryOutputTexts() const;
    QList<QHash<int, QString>> mutingSequenceTexts() const;
    QHash<bool, QString> enabledTexts() const;
    QHash<bool, QString> displayDirectionTexts() const;
    QHash<int, QString> responseTimeTexts() const;
    QHash<int, QString> edmOnDelayTexts() const;
    QHash<int, QString> edmOffDelayTexts() const;

private:
    // Hands the report every stored input.
    void fillReport(ISafetyProjectReport &report);
    // Prints the report to a temporary file beside fileName and moves it over fileName.
    bool generateInPlace(ISafetyProjectReport &report, const QString &fileName);

    bool m_saving = false;
};
