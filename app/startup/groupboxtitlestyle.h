#pragma once

#include <QProxyStyle>

// The application's style with room for the whole title of a group box. Some styles size the
// title from the ink of its glyphs in whole pixels and clip the text they draw to that room:
// a long or bold title then loses its last letters (a closing bracket, an "n"). The title's
// room here is at least the width the text is laid out with.
class GroupBoxTitleStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Over the application's current style when none is given.
    explicit GroupBoxTitleStyle(QStyle *style = nullptr);

    // Puts the style over the application's style once; a second call changes nothing.
    static void install();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
};
