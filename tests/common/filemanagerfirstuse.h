#pragma once

// The pages whose file manager is made on first use, checked alike: two pages are given the
// same areas and protection counts, one after its manager was made and one before; every
// project manager in the late one's then holds what the early one's hold and what the calls
// asked for, and once made it follows further calls at once.

#include "files/managers/fileareamanager.h"
#include "files/managers/projectmanager.h"
#include "model/areas/areaobject.h"

#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QtTest>

namespace FileManagerFirstUse {

// Rows of call sequences: "areas", "fewer areas" (the first two) and "count" (2 at the first
// call, one more at each call after).
inline void addRows()
{
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("nothing given") << QStringList();
    QTest::newRow("areas, count") << QStringList{"areas", "count"};
    QTest::newRow("count, areas") << QStringList{"count", "areas"};
    QTest::newRow("repeated") << QStringList{"count", "areas", "count", "fewer areas", "count"};
    QTest::newRow("count only") << QStringList{"count"};
}

// areas holds at least three.
template <typename Page>
void check(const QStringList &calls, const QVector<QSharedPointer<AreaObject>> &areas,
           FileAreaManager *(Page::*manager)() const)
{
    Page late;
    Page early;
    QVERIFY((early.*manager)());
    int count = 2;
    for (const QString &call : calls) {
        for (Page *page : {&late, &early}) {
            if (call == QLatin1String("areas"))
                page->setAllAreas(areas);
            else if (call == QLatin1String("fewer areas"))
                page->setAllAreas(areas.mid(0, 2));
            else if (call == QLatin1String("count"))
                page->setProtectionCount(count);
        }
        ++count;
    }
    QVERIFY(!late.template findChild<FileAreaManager *>());
    FileAreaManager *made = (late.*manager)();
    QVERIFY(made);
    QCOMPARE((late.*manager)(), made);
    const QList<ProjectManager *> kinds = made->findChildren<ProjectManager *>();
    const QList<ProjectManager *> reference = (early.*manager)()->template findChildren<ProjectManager *>();
    QCOMPARE(kinds.size(), reference.size());
    QVERIFY(!kinds.isEmpty());
    for (int index = 0; index < kinds.size(); ++index) {
        QCOMPARE(kinds.at(index)->metaObject()->className(), reference.at(index)->metaObject()->className());
        QCOMPARE(kinds.at(index)->allAreas(), reference.at(index)->allAreas());
        QCOMPARE(kinds.at(index)->protectionCount(), reference.at(index)->protectionCount());
    }
    // What the calls asked for, known without the page.
    if (calls.contains(QLatin1String("count")))
        QCOMPARE(kinds.first()->protectionCount(), 2 + calls.lastIndexOf(QStringLiteral("count")));
    if (calls.contains(QLatin1String("fewer areas")))
        QCOMPARE(kinds.first()->allAreas().size(), 2);
    else if (calls.contains(QLatin1String("areas")))
        QCOMPARE(kinds.first()->allAreas(), areas);
    // Once made, the manager follows at once.
    late.setProtectionCount(40);
    QCOMPARE(kinds.first()->protectionCount(), 40);
    late.setAllAreas(areas.mid(0, 3));
    QCOMPARE(kinds.first()->allAreas().size(), 3);
}

} // namespace FileManagerFirstUse
