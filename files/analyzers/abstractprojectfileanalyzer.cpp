/*
 * Reads a scrambled project file line by line and picks the model and version numbers out of one
 * section. findSection() rewinds the file and stops just behind the header, and
 * readGeneralSection() goes on from that position. Both work on the base class's file, so
 * openFile() must have succeeded before.
 */
#include "files/analyzers/abstractprojectfileanalyzer.h"

#include "files/common/linescrambler.h"

#include <QStringList>

AbstractProjectFileAnalyzer::AbstractProjectFileAnalyzer(QObject *parent)
    : AbstractFileAnalyzer(parent)
{
}

const QString &AbstractProjectFileAnalyzer::generalSection()
{
    static const QString header = QStringLiteral("[General]");
    return header;
}

const QString &AbstractProjectFileAnalyzer::udpCommunicationSection()
{
    static const QString header = QStringLiteral("[UdpCommunication]");
    return header;
}

QString AbstractProjectFileAnalyzer::readLine()
{
    QByteArray line = file().readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    // A blank line and a failed read both give a null string, so callers use atEnd() to tell the
    // end of the file.
    if (line.isEmpty())
        return QString();
    return QString::fromLatin1(descrambleLine(lineScramblerKeyBytes(), line));
}

bool AbstractProjectFileAnalyzer::findSection(const QString &header)
{
    if (!file().seek(0) || file().atEnd())
        return false;
    const QString wanted = header.toLower();
    while (!file().atEnd()) {
        if (readLine().trimmed().toLower() == wanted)
            return true;
    }
    return false;
}

void AbstractProjectFileAnalyzer::readGeneralSection()
{
    if (!findSection(generalSection()) || file().atEnd())
        return;
    while (!file().atEnd()) {
        const QString line = readLine();
        // A blank line or the next header ends the section; keys not met by then leave their
        // values untouched.
        if (line.isEmpty() || line.startsWith(QLatin1Char('[')))
            return;
        // "Sensor Model=2" gives two parts and sets model 2, while "Sensor Model=" gives one part
        // and is passed over.
        const QStringList parts = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (parts.size() < 2)
            continue;
        bool ok = false;
        const int number = parts.at(1).toInt(&ok, 10);
        if (!ok)
            continue;
        if (parts.at(0) == QLatin1String("Sensor Model"))
            setModel(number);
        else if (parts.at(0) == QLatin1String("Sensor Version"))
            setVersion(number);
    }
}
