#include "grid/CellText.h"

namespace veltrona {

namespace {

template <typename Blanked>
bool BlankWhere(QString &text, Blanked blanked)
{
    // Most texts hold nothing to blank: they are looked at without taking
    // them out of their sharing.
    const QStringView view(text);
    qsizetype first = 0;
    while (first < view.size() && !blanked(view[first].unicode()))
        ++first;
    if (first == view.size())
        return false;
    QChar *data = text.data();
    for (qsizetype i = first; i < text.size(); ++i) {
        if (blanked(data[i].unicode()))
            data[i] = u' ';
    }
    return true;
}

}  // namespace

bool BlankNonTextControls(QString &text)
{
    return BlankWhere(text, IsNonTextControl);
}

QString OneLineCellText(QString text)
{
    BlankWhere(text, [](char16_t unit) { return IsLineBreakOrTab(QChar(unit)) || IsNonTextControl(unit); });
    return text;
}

}  // namespace veltrona
