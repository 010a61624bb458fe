// The links of the help window's body text: web and mail addresses styled
// blue and underlined, a pointing finger while the caret stands in one, and
// the next press opening it. Nothing records where the links are but their
// style.
#include "help/help_window/HelpWindow.h"

#include "base/MakerWebPages.h"
#include "help/help_window/HelpLinks.h"
#include "help/help_window/HelpState.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace veltrona {

namespace {

const QColor LinkBlue(0, 0, 255);
// How far above or below the last press the pointer may go before the
// finger gives way.
constexpr int FingerReach = 20;
// The body text's own pointer.
constexpr Qt::CursorShape TextPointer = Qt::IBeamCursor;

QTextCharFormat LinkFormat()
{
    QTextCharFormat format;
    format.setFontUnderline(true);
    format.setForeground(LinkBlue);
    return format;
}

bool IsLinkFormat(const QTextCharFormat &format)
{
    return format.fontUnderline() && format.foreground().style() != Qt::NoBrush &&
           format.foreground().color() == LinkBlue;
}

// The format of the character at a document position; a line end has none.
// (QTextCursor::charFormat() would report, at the start of a line, the
// format of the character after the cursor.)
QTextCharFormat FormatAt(const QTextDocument *document, int position)
{
    const QTextBlock block = document->findBlock(position);
    if (!block.isValid())
        return {};
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position))
            return fragment.charFormat();
    }
    return {};
}

void Select(QPlainTextEdit *text, int start, int length)
{
    const int end = text->document()->characterCount() - 1;
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(qBound(0, start, end));
    cursor.setPosition(qBound(0, start + length, end), QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
}

}  // namespace

void HelpWindow::StyleLinks(const QString &marker)
{
    QTextDocument *document = bodyText_->document();
    const QString text = document->toPlainText();
    for (const TextStretch &link : LinkStretches(text, marker)) {
        QTextCursor cursor(document);
        cursor.setPosition(int(link.start));
        cursor.setPosition(int(link.End()), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(LinkFormat());
    }
    Select(bodyText_, 1, 1);
}

void HelpWindow::OpenLinkAt(int position)
{
    const QString text = bodyText_->document()->toPlainText();
    const TextStretch stretch = StretchBeforePosition(text, qBound(0, position, int(text.size())));
    Select(bodyText_, 0, 0);
    if (stretch.length == 0)
        return;
    const QString address = LinkAddress(text.mid(stretch.start, stretch.length));
    if (IsOpenableLinkAddress(address))
        OpenWebAddress(QUrl(address, QUrl::TolerantMode));
}

bool HelpWindow::SelectionHasLinkStyle() const
{
    const QTextCursor cursor = bodyText_->textCursor();
    int position = cursor.selectionStart();
    if (!cursor.hasSelection()) {
        if (position == 0)
            return false;
        position -= 1;
    }
    return IsLinkFormat(FormatAt(bodyText_->document(), position));
}

void HelpWindow::SetBodyPointer(Qt::CursorShape shape)
{
    bodyText_->viewport()->setCursor(shape);
}

bool HelpWindow::BodyPointerIsFinger() const
{
    return bodyText_->viewport()->cursor().shape() == Qt::PointingHandCursor;
}

// Runs before the press moves the caret: it opens the link in which the
// caret of the previous press stands.
bool HelpWindow::BodyText_MouseDown(int, int y)
{
    HelpState &state = HelpParts();
    if (SelectionHasLinkStyle()) {
        state.LinkClickGuard += 1;
        if (state.LinkClickGuard == 1) {
            OpenLinkAt(bodyText_->textCursor().selectionStart());
            state.LinkClickGuard = 0;
            SetBodyPointer(TextPointer);
        }
    }
    state.LastMouseY = y;
    return false;
}

void HelpWindow::BodyText_MouseMove(int, int y)
{
    if (SelectionHasLinkStyle())
        SetBodyPointer(Qt::PointingHandCursor);
    const int last = HelpParts().LastMouseY;
    if (BodyPointerIsFinger() && (y < last - FingerReach || y > last + FingerReach)) {
        SetBodyPointer(TextPointer);
        Select(bodyText_, 0, 0);
    }
}

void HelpWindow::BodyText_MouseExit()
{
    SetBodyPointer(TextPointer);
}

}  // namespace veltrona
