#pragma once

#include <QJsonArray>
#include <QWidget>

class QComboBox;

// A combo box of the entries of a definition-file list: each object's "title" shown, its
// "value" kept as item data.
class JsonListSelector : public QWidget
{
    Q_OBJECT

public:
    explicit JsonListSelector(QWidget *parent = nullptr);

    void setEntries(const QJsonArray &entries);
    // The value of the selected entry; -1 without one.
    int currentValue() const;
    // Selects the entry with the value; nothing changes when none has it.
    void selectValue(int value);

signals:
    void valueSelected(int value);

private:
    QComboBox *m_combo;
};
