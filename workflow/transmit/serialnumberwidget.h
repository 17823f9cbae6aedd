#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// The serial-number cell of the file transmit page's device table: an optional " H" prefix in
// front of the text field. The prefix is only shown; the row's text is the field's text alone.
// Filtering and validation are the page's.
class SerialNumberWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SerialNumberWidget(QWidget *parent = nullptr);
    ~SerialNumberWidget() override;

    QString text() const;
    // The field itself, so that the page can rewrite the text and place the caret.
    QLineEdit *lineEdit() const { return m_lineEdit; }
    bool isLabelVisible() const;

signals:
    void textEdited(QString arg);
    void textChanged(QString arg);

public slots:
    void setText(QString arg);
    void setMaxLength(int length);
    void setLabelVisible(bool visible);

private:
    QLineEdit *m_lineEdit = nullptr;
    QLabel *m_label = nullptr;
};
