#pragma once

#include "app/mainwindow/manualentry.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

// The Manual menu: one entry per scanner model whose model-list element names a user's manual.
// An entry opens the newest manual of the user's language, else the English one, from the
// "manual" folder beside the executable, with the desktop's default viewer.
class ManualMenuManager : public QObject
{
    Q_OBJECT

public:
    explicit ManualMenuManager(QObject *parent = nullptr);

    // The menu that receives the entries and the parent of message boxes (neither owned).
    void init(QMenu *menu, QWidget *window);
    // Rebuilds the entries from the model list's "sensor_models", then the menu.
    void loadConfig(const QJsonObject &models);
    void rebuildMenu();
    // Opens the newest file of the manual folder that matches the pattern (a name filter with one
    // "*" part, the revision); empty on success, else the reason.
    QString openManual(const QString &pattern, const QString &separator);

    QMap<int, ManualEntry> entries() const { return m_entries; }
    // The folder the manuals are looked up in, with a trailing "/".
    QString manualFolder() const;
    // Looks the manuals up elsewhere (tests); empty restores the folder beside the executable.
    void setManualFolder(const QString &folder);

public slots:
    // Opens that model's manual or reports why not.
    void showManual(int model);

signals:
    void languageChangeEvent(QString lang);

private:
    QPointer<QMenu> m_menu;
    QPointer<QWidget> m_window;
    QMap<int, ManualEntry> m_entries;
    QList<QPointer<QAction>> m_actions;
    QString m_folderOverride;
};
