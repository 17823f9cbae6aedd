#pragma once

#include "model/records/sensortypeinformation.h"

#include <QDialog>
#include <QHash>
#include <QJsonObject>
#include <QStringList>

#include <memory>

class QLabel;
class QPrinter;
class QScreen;
class QWidget;

namespace Ui {
class WireConnectionDialog;
}

// The wiring of the scanner's connection cable for the chosen model: one row per wire with a
// picture of its colour, the colour name, the signal and its function. The diagram can be
// previewed, printed and written to a PDF file.
class WireConnectionDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int wireCount = 22;

    explicit WireConnectionDialog(QWidget *parent = nullptr);
    ~WireConnectionDialog() override;

    // The shown rows, each the picture path, colour name, signal and function joined by ": ".
    QStringList wireList() const { return m_wireList; }
    QString title() const { return m_title; }
    // The printable diagram.
    QString html() const { return m_html; }

    // The name a chosen PDF file is written to: ".pdf" appended unless the suffix is "pdf" in any
    // letter case.
    static QString pdfFileName(const QString &chosen);
    // The resource path of the wire colour's picture, or an empty text for an unknown key.
    static QString picturePath(const QString &colourKey);
    // A new label, child of the parent, showing the picture at the path on a filled background.
    static QLabel *createPictureLabel(QWidget *parent, const QString &path);
    // Gives the print preview's tool-bar buttons translated tool tips, where its first tool bar
    // has the positions they are known at (26 actions or more).
    static void setPreviewToolTips(QWidget *preview);
    // Sizes the dialog so its table shows every row and column without scrolling, within the
    // screen's free area (its frame included), and places it centred over the given rectangle,
    // or the screen's free area when that is not valid, keeping it whole on the screen.
    void fitToContents(const QScreen *screen, const QRect &over);

public slots:
    void updateSensorModelComboBox(const QJsonObject &model);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void modelSelectionChanged(SensorTypeInformation::SensorModel model);
    void onPrintButtonClicked();
    void onPrintPreviewButtonClicked();
    void onPaintReady(QPrinter *printer);

private:
    void buildWireList(SensorTypeInformation::SensorModel model);
    void buildHtml();
    void fillTable();
    void printDiagram(QPrinter *printer) const;

    std::unique_ptr<Ui::WireConnectionDialog> ui;
    QHash<QString, QString> m_colourPictures;
    QStringList m_wireList;
    // The model whose wires the list holds (RV or RVA).
    SensorTypeInformation::SensorModel m_wireModel = SensorTypeInformation::RV;
    QString m_title;
    QString m_html;
};
