#pragma once


#include <QDialog>

// Confirms the scanner model and version of a file before it is imported.
class ImportModelSelectorWidget : public QDialog
{
    Q_OBJECT

public:
    explicit ImportModelSelectorWidget(QWidget *parent = nullptr);

    // Lets the user confirm the model and version of the file before it is loaded.
    void chooseFile(const QString &path, const QString &title, const QString &filter, bool showDialog);

signals:
    void fileChosen(QString path);
    void importFileDialogHideSignal(bool accepted);
};
