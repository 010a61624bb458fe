#pragma once

#include <QList>
#include <QString>

// The web and mail addresses in a help body. An address is a stretch: the
// longest run of characters without a stop character. The stop characters
// are the blank, the tab, "(" and ")", every line end (CR, LF, U+2028 and
// the document's block separator U+2029), and a period followed by a blank;
// so an address ends before ". " but keeps a period that ends its line or
// the text. Positions count UTF-16 code units of the text, which are the
// positions of a text document holding it.

namespace veltrona {

struct TextStretch
{
    qsizetype start = 0;
    qsizetype length = 0;

    qsizetype End() const { return start + length; }
    bool operator==(const TextStretch &) const = default;
};

bool IsLinkStop(const QString &text, qsizetype index);

// The stretch around the character at index; empty (at index) when that
// character is itself a stop or index lies outside the text.
TextStretch StretchAround(const QString &text, qsizetype index);

// The links to style for one marker ("http" or "@"), in text order: for each
// occurrence of the marker, in any letter case, the stretch around its first
// character when it is at least 6 characters long and holds a period. The
// search goes on after each stretch, so a stretch is examined once however
// often it holds the marker.
QList<TextStretch> LinkStretches(const QString &text, const QString &marker);

// The stretch a press opens when the caret stands at a position: the one
// around the character before it (at position 0, around the first one).
TextStretch StretchBeforePosition(const QString &text, qsizetype position);

// The address to open for the text of a link: "mailto:" before it when it
// holds "@".
QString LinkAddress(const QString &linkText);

// Only web addresses ("http://", "https://", any letter case) and mail
// addresses ("mailto:" and more) are handed to the platform.
bool IsOpenableLinkAddress(const QString &address);

}  // namespace veltrona
