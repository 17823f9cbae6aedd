/*
 * Joins four copies of one octet pattern into a validator that the line edit owns as its parent.
 */
#include "settings/pages/addresslineedit.h"

#include <QRegExp>
#include <QRegExpValidator>

AddressLineEdit::AddressLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // The alternatives cover 0 to 199, 200 to 249 and 250 to 255, so 256 matches none.
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QRegExp pattern(QStringLiteral("^") + octet + QStringLiteral("\\.") + octet + QStringLiteral("\\.")
                              + octet + QStringLiteral("\\.") + octet + QStringLiteral("$"),
                          Qt::CaseSensitive, QRegExp::RegExp);
    setValidator(new QRegExpValidator(pattern, this));
}

AddressLineEdit::~AddressLineEdit() = default;
