// The replacement command sets and measurement records. Input: any bytes, read as lines.
// Lines before an empty line form a configuration list ("name,width" per line), the line
// after it a value and a name to write; the rest is a '#' measurement reply body cut as the
// '#' set cuts it. Checks: a formatted value is upper-case hexadecimal of at least the width,
// only for the widths 01 to 08; a measurement record holds no or eight channel values.
#include "fuzzsupport.h"
#include "owr/commands/owrcontamidetail.h"
#include "owr/commands/owrrvprodutcommand.h"

#include <QList>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 16 * 1024)
        return 0;
    const QByteArray input = FuzzSupport::bytes(data, size);
    const QList<QByteArray> lines = input.split('\n');
    QVector<SharpGeneralData> list;
    int i = 0;
    for (; i < lines.size() && !lines.at(i).isEmpty(); ++i) {
        const QList<QByteArray> parts = lines.at(i).split(',');
        const QString name = QString::fromLatin1(parts.value(0));
        const QString width = QString::fromLatin1(parts.value(1));
        list.append(SharpGeneralData(name, QString(), QStringLiteral("H"), width));
        const int value = int(qChecksum(lines.at(i).constData(), uint(lines.at(i).size()))) - 0x8000;
        const QString text = OWR_AbstractProdutCommand::formatParameterValue(width, value);
        const bool accepted = width.size() == 2 && width.at(0) == QLatin1Char('0') && width.at(1) >= QLatin1Char('1')
            && width.at(1) <= QLatin1Char('8');
        FuzzSupport::require(text.isEmpty() != accepted);
        if (accepted) {
            FuzzSupport::require(text.size() >= width.toInt());
            for (const QChar c : text)
                FuzzSupport::require((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                                     || (c >= QLatin1Char('A') && c <= QLatin1Char('F')));
            bool ok = false;
            FuzzSupport::require(uint(text.toUInt(&ok, 16)) == uint(value) && ok);
        }
    }
    OWR_RVProdutCommand command;
    command.setConfigurationList(list);
    ++i;
    if (i < lines.size()) {
        const QList<QByteArray> parts = lines.at(i).split(',');
        command.setParameter(QString::fromLatin1(parts.value(0)), parts.value(1).toInt());
        command.setConfigurationData(SharpGeneralData(QString::fromLatin1(parts.value(0)), QStringLiteral("1")));
        command.getParameter(QString::fromLatin1(parts.value(0)));
        ++i;
    }

    QByteArray body = lines.mid(i).join('\n');
    SharpGTData reply;
    while (body.size() > 8) {
        reply.firstValues.append(QString::fromLatin1(body.left(4)));
        reply.secondValues.append(QString::fromLatin1(body.mid(4, 4)));
        body.remove(0, 8);
    }
    OWR_ContamiDetail detail;
    detail.setContamiData(reply);
    const int count = detail.contamiValues().size();
    FuzzSupport::require(count == 0 || count == 8);
    for (int index = -1; index < 16; ++index) {
        detail.gtValue(index);
        detail.gtFirstListValue(index);
    }
    return 0;
}
