#pragma once

#include <QString>

#include <functional>

// Line access of a project file opened for reading, as the section readers use it. Every
// lookup starts again at the start of the file, so the order of sections does not matter and
// of two sections with the same header only the first is read.
class ProjectLineSource
{
public:
    virtual ~ProjectLineSource();

    // Finds the first line equal to the header (blanks around it and letter case ignored) and
    // leaves the file positioned after it.
    virtual bool findSection(const QString &header) = 0;
    // The next line, decoded; empty at the end of the file.
    virtual QString readNextLine() = 0;
    virtual bool atEndOfFile() = 0;
    virtual bool isScrambled() const = 0;

    // Calls the function for every line of the section, up to an empty line, a line beginning
    // with "[" or the end of the file. False when the section is missing.
    bool forEachSectionLine(const QString &header, const std::function<void(const QString &)> &apply);
    // The same for key lines: each line split at "=" (empty parts dropped); lines with fewer than
    // two parts are skipped, further parts are ignored.
    bool forEachKey(const QString &header, const std::function<void(const QString &, const QString &)> &apply);

    // "true" in any letter case, or "1".
    static bool parseBool(const QString &text);
    // A decimal integer, or 0 when the text is not one.
    static int parseInt(const QString &text);
};
