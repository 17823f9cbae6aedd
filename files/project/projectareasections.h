#pragma once

#include <QSharedPointer>
#include <QString>
#include <QVector>

class AreaObject;
class AreaSequenceSetting;
class AreaTableModel;
class ProjectLineSource;
class ProjectLineWriter;

// The "[AreaSequence]" and "[Areas]" sections of a project file. An area is stored as one line
// holding its whole text form; written plain, the text's inner lines follow the "Area=" line.
class ProjectAreaSections
{
public:
    // Area numbers run from 0 (the reference area) to the last of the 176 areas.
    enum { MaxAreaNumber = 176 };

    static void writeAreaSequence(ProjectLineWriter &out, const AreaSequenceSetting &setting);
    // Replaces the destination table by the one the section holds (when the section exists).
    static void readAreaSequence(ProjectLineSource &in, AreaSequenceSetting &setting);

    // With an empty selection every area is written; otherwise the enabled reference areas and
    // the areas whose number minus one is in the selection. Null entries are skipped. Refuses an
    // area whose text a project file cannot store.
    // Written plain, the text's empty lines are left out: a blank line would end the section,
    // and the reader skips empty lines of an area's text anyway.
    static void writeAreas(ProjectLineWriter &out, const QVector<QSharedPointer<AreaObject>> &areas,
        const QVector<int> &selection, bool plain);

    // The texts of the "[Areas]" section by area number, as read; a text goes on the row of its
    // number. An area number above MaxAreaNumber makes the section damaged: error receives a
    // message and the result is empty.
    struct AreaTexts {
        QVector<QString> texts;      // by area number, empty where no line had the number
        QVector<bool> present;       // whether a line had the number
        bool found = false;          // whether the section exists
        QString error;
    };
    static AreaTexts readAreaTexts(ProjectLineSource &in);

    // Puts the texts on the remote copies of the table's rows and returns those areas. The
    // table gets one row per number up to the largest read; with update set, rows no line had
    // are reset, otherwise they receive an empty text.
    static QVector<QSharedPointer<AreaObject>> applyAreaTexts(const AreaTexts &texts, AreaTableModel &model,
        bool update);
};
