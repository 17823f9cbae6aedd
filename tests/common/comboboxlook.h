#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QScrollBar>
#include <QVariantMap>
#include <QtTest>

#include <functional>

// A font a parent gives its boxes, after the words its kind holds: "bold", "larger", "italic".
inline QFont fontOfKind(const QString &kind)
{
    QFont font = QApplication::font();
    if (kind.contains(QLatin1String("bold")))
        font.setBold(true);
    if (kind.contains(QLatin1String("larger")))
        font.setPointSize(font.pointSize() + 4);
    if (kind.contains(QLatin1String("italic"))) {
        font.setItalic(true);
        font.setPointSize(font.pointSize() - 2);
    }
    return font;
}

// What a user sees of a box and, when it has entries, of its popup list opened once.
inline QVariantMap comboBoxLook(QComboBox *box)
{
    QVariantMap seen;
    seen["font"] = box->font();
    seen["font mask"] = box->font().resolve();
    seen["font set"] = box->testAttribute(Qt::WA_SetFont);
    seen["palette"] = box->palette();
    seen["size hint"] = box->sizeHint();
    seen["minimum size hint"] = box->minimumSizeHint();
    seen["geometry"] = box->geometry();
    seen["row"] = box->currentIndex();
    seen["text"] = box->currentText();
    seen["image"] = box->grab().toImage();
    if (box->count() == 0)
        return seen;

    box->showPopup();
    QAbstractItemView *list = box->view();
    QWidget *popup = list->parentWidget();
    seen["popup shown"] = popup->isVisible();
    seen["popup geometry"] = popup->geometry();
    // Fonts of the popup compare by their description: how often a font was resolved on its way
    // there can repeat its family in the internal fallback list, which changes nothing drawn.
    seen["popup font"] = popup->font().toString();
    seen["popup palette"] = popup->palette();
    seen["popup flags"] = int(popup->windowFlags());
    seen["popup opacity"] = popup->windowOpacity();
    seen["popup direction"] = int(popup->layoutDirection());
    seen["popup class"] = popup->metaObject()->className();
    seen["list class"] = list->metaObject()->className();
    seen["delegate class"] = list->itemDelegate()->metaObject()->className();
    seen["list font"] = list->font().toString();
    seen["list palette"] = list->palette();
    seen["elide mode"] = int(list->textElideMode());
    seen["icon size"] = list->iconSize();
    seen["list geometry"] = list->geometry();
    seen["scroll maximum"] = list->verticalScrollBar()->maximum();
    seen["scroll value"] = list->verticalScrollBar()->value();
    QStringList texts;
    QVariantList rects;
    QVariantList hints;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        texts << index.data().toString();
        rects << list->visualRect(index);
        hints << list->sizeHintForIndex(index);
    }
    seen["item texts"] = texts;
    seen["item rectangles"] = rects;
    seen["item size hints"] = hints;
    seen["popup image"] = popup->grab().toImage();
    box->hidePopup();
    seen["popup hidden"] = !popup->isVisible();
    return seen;
}

inline void compareComboBoxLooks(const QVariantMap &seen, const QVariantMap &expected)
{
    QCOMPARE(seen.keys(), expected.keys());
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        if (seen.value(it.key()) == it.value())
            continue;
        QString message;
        QDebug(&message) << it.key() << "differs:" << seen.value(it.key()) << "against" << it.value();
        QFAIL(qPrintable(message));
    }
}


// Puts the font of a kind on a window and on its reference, and lets both take it.
inline void setFontOfKind(QWidget &window, QWidget &reference, const QString &kind)
{
    window.setFont(fontOfKind(kind));
    reference.setFont(fontOfKind(kind));
    QCoreApplication::processEvents();
}

// The kind a parent's font changes to later: another one than the kind it had.
inline QString laterFontKind(const QString &kind)
{
    return kind == QLatin1String("bold larger") ? QStringLiteral("italic") : QStringLiteral("bold larger");
}

// Shows a window beside its reference and compares them; given a kind, compares them first as
// shown and again after both took that kind's font. False when a window was not exposed.
inline bool showBesideReference(QWidget &window, QWidget &reference, const QString &shownKind,
                                const std::function<void()> &compare)
{
    window.show();
    reference.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&reference))
        return false;
    QCoreApplication::processEvents();
    if (!shownKind.isEmpty()) {
        compare();
        setFontOfKind(window, reference, shownKind);
    }
    compare();
    return true;
}
