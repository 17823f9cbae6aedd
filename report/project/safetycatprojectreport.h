#pragma once

#include "report/project/safetyprojectreport05_ver2_4.h"

// The report of the MZC model: any number of protections, the FSoE slave address, the UDP
// block, warning regions and the reference region's own values; no EDM and no master/slave.
class SafetyCatProjectReport : public SafetyProjectReport05_ver2_4
{
    Q_OBJECT

public:
    explicit SafetyCatProjectReport(QObject *parent = nullptr);

    PdfTable generalSettingsTable() override;
    void appendProductInfoRows(PdfTable &table) override;
    void appendSensingRows(PdfTable &table) override;
    void appendAuxiliaryOutputRows(PdfTable &table) override;
    virtual void appendUdpSettingsRows(PdfTable &table);
    PdfTable interlockTable(int part) override;
    bool hasSecondInterlockTable() override;
    PdfTable mutingTable(int part) override;
    bool hasSecondMutingTable() override;
    PdfTable areaTable(int index) override;
    PdfTable referenceMonitorTable() override;
    PdfTable ramErrorTable() override;
    PdfTable detectionLogTable(int index) override;
    bool isMasterSlaveSupported() override;
    bool isEdmSupported() override;
    bool isEdmUsed() override;
    // Every protection of the project counts, not only the first two.
    bool isInterlockUsed() override;
    bool isMutingUsed() override;

    QString protectionName(int index) const;
    static QString wrapText(QString text, int width);

private:
    static constexpr int ProtectionsPerTable = 4;
    static constexpr int CommentWidth = 32;

    bool hardwareInput(const QList<bool> &flags, int index) const { return flags.value(index, false); }
    // The protection indexes a table part lists.
    QList<int> protectionsOf(int part, bool second) const;
};
