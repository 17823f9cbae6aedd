#pragma once

#include "model/records/sensortypeinformation.h"

#include <QDialog>

class FileAnalyzerManager;

namespace Ui {
class ImportModelSelectorWidget;
}

// Names the file to import with the model and version recorded in it and lets the user choose
// the model and version to import into. While it is shown the profile follows the choice; when
// it hides, the pair current at set-up is restored and importFileDialogHideSignal tells whether
// the user pressed Import.
class ImportModelSelectorWidget : public QDialog
{
    Q_OBJECT

public:
    explicit ImportModelSelectorWidget(QWidget *parent = nullptr);
    ~ImportModelSelectorWidget() override;

    // Sets the dialog up for one import; does not show it.
    void prepareImport(const QString &path, const QString &caption, const QString &filter, bool locked);
    // Asks for a file; false when the user cancels.
    bool selectFile(QWidget *parent = nullptr);
    // 1 project file, 2 measurement file, 0 none.
    int fileKind() const;
    int fileFormat() const;
    int selectedModel() const;
    int selectedVersion() const;
    void restoreModelAndVersion();

    QString path() const { return m_path; }
    bool isAccepted() const { return m_accepted; }
    bool isLocked() const { return m_locked; }
    // Whether the file analysed last names a model and version this application knows.
    bool isFileSupported() const { return m_fileSupported; }

    // The title of a model or version code in the current language, "en" failing that, else "--".
    QString modelTitle(int model) const;
    QString versionTitle(int version) const;

signals:
    void importFileDialogHideSignal(bool isImportFlag);

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void importButtonClicked();

private:
    void analyzeFile(const QString &path);
    void selectModelAndVersion(int model, int version);
    void modelChosen(SensorTypeInformation::SensorModel model);
    void versionChosen(int version);
    QString entryTitle(const QJsonObject &description, const QString &arrayKey, int code) const;

    Ui::ImportModelSelectorWidget *ui;
    QString m_defaultText = QStringLiteral("--");
    QString m_path;
    QString m_caption;
    QString m_filter;
    int m_savedModel = -1;
    int m_savedVersion = -1;
    bool m_accepted = false;
    bool m_locked = false;
    bool m_fileSupported = false;
    bool m_selectorsFilled = false;
    FileAnalyzerManager *m_analyzer;
};
