#pragma once

#include <QColor>
#include <QJsonObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class DependencyChecker;
class QLabel;
class QToolButton;
class WidgetManager;

// One row of a settings page built from a setting block: title, the editor of the block's
// "widget_type", an optional explanation, and the Reset and Default buttons. While the editor
// holds something other than the committed value the row is dirty and takes its dirty colour.
// The mouse wheel never changes the editor; it scrolls the page.
class SettingField : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor dirtyColor READ dirtyColor WRITE setDirtyColor NOTIFY dirtyColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)

public:
    SettingField(QWidget *parent, const QJsonObject &block, DependencyChecker *checker);
    ~SettingField() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Null when the block's "widget_type" names no editor kind.
    WidgetManager *manager() const { return m_manager; }
    bool isValid() const { return m_valid; }
    QColor dirtyColor() const { return m_dirtyColor; }
    QColor backgroundColor() const;
    // The editor's value; the integer 0 for a row without editor.
    QVariant localValue() const;

public slots:
    void setDirtyColor(const QColor &dirtyColor);
    void setBackgroundColor(const QColor &color);
    void reset();
    void clean();
    void setRemoteValue(const QVariant &localValue);
    void setLocalValue(const QVariant &localValue);
    void setLanguage(const QString &language);
    // Fades to the colour and back to the present one, each way over the duration (ms).
    void highlight(const QColor &color, int duration);
    void hideResetButton();
    void showResetButton();
    void setResetButtonVisible(bool state);
    void setDefaultButtonVisible(bool state);
    void reInitialize();

signals:
    void languageChanged(QString language);
    void dirtyColorChanged(QColor dirtyColor);
    void localValueChanged(QVariant localValue);
    void remoteValueChanged(QVariant localValue);
    void backgroundColorChanged(QColor backgroundColor);

protected:
    void changeEvent(QEvent *event) override;

private:
    QToolButton *createButton(const char *objectName, const QString &icon);
    void updateDirtyState();
    void updateDefaultButton(const QVariant &localValue);
    void retranslateButtons();

    WidgetManager *m_manager = nullptr;
    QColor m_dirtyColor = QColor(Qt::yellow);
    bool m_valid = false;
    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_explanationLabel;
    QPointer<QToolButton> m_resetButton;
    QPointer<QToolButton> m_defaultButton;
    QJsonObject m_block;
};
