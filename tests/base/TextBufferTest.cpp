#include "base/TextBuffer.h"

#include <gtest/gtest.h>

#include <QString>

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

}  // namespace
}  // namespace veltrona
