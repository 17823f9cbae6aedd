#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVariant>

#include <functional>

// The entries of a combo-box field: per row a value, a field name and a title per language.
// Rows show the titles of the model's language, or the language-neutral ones when the
// entries have none in that language.
class ComboBoxModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ComboBoxModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QVariant valueAt(int row) const;
    int indexOfValue(const QVariant &value) const;
    QString fieldAt(int row) const;
    int maxValue() const;
    QString language() const { return m_language; }

    void setLanguage(const QString &language);
    void setEntries(const QJsonArray &descriptions);
    void setEntries(const QJsonObject &description);
    void appendEntry(const QJsonObject &description);
    void appendRange(const QJsonObject &description);

    // The key of the language-neutral titles.
    static const QString &neutralKey();

private:
    const QStringList &shownTexts() const;
    const QStringList &shownTextsFor(const QString &language) const;
    void replaceEntries(int count, const std::function<void()> &fill);
    void addDescription(const QJsonObject &description);
    void putText(const QString &language, const QString &text, int position);

    QHash<QString, QStringList> m_texts;
    QList<QVariant> m_values;
    QStringList m_fields;
    QString m_language = QStringLiteral("en");
};
