#include "base/TextBuffer.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace veltrona {
namespace {

// Pieces of every length from 0 to 19, copied and filled, laid end to end
// until the text has long outgrown its local room: each piece must land
// whole, and a fill's blocks past its end must not show.
TEST(TextBuffer, PiecesOfEveryLengthLandWholeAcrossGrowth)
{
    TextBuffer text;
    QString expected;
    const QString source = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    for (int round = 0; round < 6; ++round) {
        for (int length = 0; length < 20; ++length) {
            text.Append(QStringView(source).left(length));
            expected += source.left(length);
            text.AppendRepeated(u'-', length);
            expected += QString(length, u'-');
            text.Append(u'|');
            expected += u'|';
            ASSERT_EQ(text.View(), expected) << "round " << round << " length " << length;
        }
    }
    EXPECT_GT(expected.size(), 1000);

    char16_t *added = text.Extend(3);
    added[0] = u'x';
    added[1] = u'y';
    added[2] = u'z';
    text.RemoveLast();
    EXPECT_EQ(text.View(), expected + QStringLiteral("xy"));
    text.Clear();
    text.AppendRepeated(u' ', 0);
    EXPECT_EQ(text.Size(), 0);
}

// A taken text keeps what it held, in local room or in reserved storage,
// and the buffer starts empty again: what is written after a take must not
// land in the text handed over.
TEST(TextBuffer, TakenTextsStandAloneAndTheBufferStartsAgain)
{
    const QString line = QStringLiteral("0123456789abcdef\n");
    for (const qsizetype reserved : {qsizetype(0), qsizetype(40), qsizetype(20000)}) {
        SCOPED_TRACE(reserved);
        TextBuffer text;
        text.Reserve(reserved);
        QString expected;
        for (int i = 0; i < 1000; ++i) {
            text.Append(line);
            expected += line;
        }
        const QString taken = text.TakeText();
        EXPECT_EQ(taken, expected);
        EXPECT_EQ(text.Size(), 0);

        text.AppendRepeated(u'x', 300);
        const QString shortText = QString(300, u'x');
        EXPECT_EQ(text.View(), shortText);
        EXPECT_EQ(taken, expected);
        EXPECT_EQ(text.TakeText(), shortText);
        EXPECT_EQ(text.TakeText(), QString());
    }
    TextBuffer small;
    small.Append(u"abc");
    EXPECT_EQ(small.TakeText(), QStringLiteral("abc"));
}

// The short copy and fill write exactly their units, for every length a
// report piece takes, and nothing on either side of them.
TEST(TextBuffer, ShortCopiesAndFillsStayInsideTheirUnits)
{
    constexpr qsizetype Guard = 16;
    for (qsizetype count = 0; count <= 40; ++count) {
        SCOPED_TRACE(count);
        std::u16string from(size_t(count), u'?');
        for (qsizetype i = 0; i < count; ++i)
            from[size_t(i)] = char16_t(u'a' + i % 26);
        std::u16string copied(size_t(count + 2 * Guard), u'#');
        CopyShortUnits(copied.data() + Guard, from.data(), count);
        EXPECT_EQ(copied, std::u16string(size_t(Guard), u'#') + from + std::u16string(size_t(Guard), u'#'));

        std::u16string filled(size_t(count + 2 * Guard), u'#');
        FillShortUnits(filled.data() + Guard, count, u' ');
        EXPECT_EQ(filled, std::u16string(size_t(Guard), u'#') + std::u16string(size_t(count), u' ')
                              + std::u16string(size_t(Guard), u'#'));
    }
}

}  // namespace
}  // namespace veltrona
