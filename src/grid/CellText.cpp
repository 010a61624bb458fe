#include "grid/CellText.h"

namespace veltrona {

namespace {

// Whether the unit at i is half of a surrogate pair without its other half:
// no text file holds it, and UTF-8 cannot write it.
bool LoneSurrogateAt(QStringView text, qsizetype i)
{
    const QChar unit = text[i];
    if (unit.isHighSurrogate())
        return !(i + 1 < text.size() && text[i + 1].isLowSurrogate());
    if (unit.isLowSurrogate())
        return !(i > 0 && text[i - 1].isHighSurrogate());
    return false;
}

template <typename Blanked>
bool BlankWhere(QString &text, Blanked blanked)
{
    // Most texts hold nothing to blank: they are looked at without taking
    // them out of their sharing. The surrogates are judged on the text as
    // it came, before any of them is blanked.
    const QStringView view(text);
    auto blankedAt = [&](QStringView within, qsizetype i) {
        return blanked(within[i].unicode()) || LoneSurrogateAt(within, i);
    };
    qsizetype first = 0;
    while (first < view.size() && !blankedAt(view, first))
        ++first;
    if (first == view.size())
        return false;
    const QString original = text;
    QChar *data = text.data();
    for (qsizetype i = first; i < text.size(); ++i) {
        if (blankedAt(original, i))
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
