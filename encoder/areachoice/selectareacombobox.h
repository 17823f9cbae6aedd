#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class SelectAreaComboBox;
}

// Chooses one area of the scanner: entry i names area index i as "Area i+1", followed by the
// area's comment when it has one. The owner decides what an index means in its data.
class SelectAreaComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit SelectAreaComboBox(QWidget *parent = nullptr);
    ~SelectAreaComboBox() override;

    virtual int count() const;
    virtual int currentIndex() const;
    // The stored comment of an area index; empty outside the list.
    virtual QString areaComment(int index) const;

public slots:
    // Refills the list for count areas; the first entry is current afterwards, and nothing is
    // announced.
    virtual void setItemCount(int count);
    // A negative index selects the first entry.
    virtual void setCurrentIndex(int index);
    // Rebuilds the entries only when the comments differ from the stored ones.
    virtual void setAreaComments(const QStringList &comments);
    virtual void updateAreaComments(const QStringList &comments);

signals:
    void currentIndexChanged(int index);

protected:
    void changeEvent(QEvent *event) override;
    // The entries before the areas (none here).
    virtual int leadingEntries() const;
    void appendAreaEntries(int count);
    void refreshToolTip();
    std::unique_ptr<Ui::SelectAreaComboBox> ui;

private slots:
    void innerIndexChanged(int index);

private:
    QStringList m_comments;
};
