#pragma once

#include <QWidget>

class QButtonGroup;
class QPushButton;

namespace Ui {
class ModeSelection;
}

// The mode bar above the pages: four exclusive buttons for configuration, monitor, report
// and diagnostic.
class ModeSelection : public QWidget
{
    Q_OBJECT

public:
    enum SelectMode { EDITION = 0, MONITORING = 1, REPORT = 2, DIAGNOSTIC = 3 };

    explicit ModeSelection(QWidget *parent = nullptr);
    ~ModeSelection() override;

    bool isConfigurationChecked() const;
    bool isMonitorChecked() const;
    bool isReportChecked() const;
    bool isDiagnosticChecked() const;
    // Silent changes block the button's signals, so that no toggle handler runs. Unchecking the
    // checked button leaves no mode selected.
    void setConfigurationChecked(bool checked, bool silent);
    void setMonitorChecked(bool checked, bool silent);
    void setReportChecked(bool checked, bool silent);
    void setDiagnosticChecked(bool checked, bool silent);

    bool isDiagnosticVisibleTo(const QWidget *ancestor) const;

public slots:
    void setConfigurationEnabled(bool enabled);
    void setMonitorEnabled(bool enabled);
    void setReportEnabled(bool enabled);
    void setDiagnosticEnabled(bool enabled);
    void setDiagnosticVisible(bool flag);

signals:
    void editionToggled(bool toggled);
    void monitorToggled(bool toggled);
    void reportToggled(bool toggled);
    void diagnosticToggled(bool toggled);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setChecked(QPushButton *button, bool checked, bool silent);

    Ui::ModeSelection *ui;
    QButtonGroup *m_group;
};
