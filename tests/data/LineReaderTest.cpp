// The one line reader of the data files: line ends, the byte-order mark,
// the text encoding, and the ends of a file that cannot be read.

#include "DataTestSupport.h"

#include "CaseName.h"
#include "PrintTo.h"

#include "data/LineReader.h"

#include <utility>
#include <vector>

using namespace veltrona;
using namespace veltrona::testing;

namespace {

// Calls Next until it returns false, collecting each line. If failed is given, it receives
// Failed() after the last call, so a caller can tell a clean end from a read error.
QStringList LinesOf(QIODevice &device, bool *failed = nullptr)
{
    LineReader reader(device);
    QStringList lines;
    QString line;
    while (reader.Next(line))
        lines << line;
    if (failed)
        *failed = reader.Failed();
    return lines;
}

// Wraps the bytes in a read-only buffer that is already open, as the reader expects.
QStringList LinesOf(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return LinesOf(buffer);
}

// label becomes the gtest case name through CaseName; lines are the exact lines expected, in
// order.
struct LineCase
{
    const char *label;
    QByteArray bytes;
    QStringList lines;
};

class LineEnds : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(LineEnds, split_the_file_into_its_lines)
{
    EXPECT_EQ(LinesOf(GetParam().bytes), GetParam().lines);
}

// 70000 characters, so the CRLF after them falls where the case name places a block boundary. It
// must still count as one line end, giving two lines rather than an extra empty one.
const QString LongLine(70000, u'x');

INSTANTIATE_TEST_SUITE_P(
    LineReader, LineEnds,
    ::testing::Values(
        LineCase{"empty file", QByteArray(), {}},
        LineCase{"no final line end", "a", {"a"}},
        LineCase{"no line after the final line end", "a\n", {"a"}},
        LineCase{"an empty last line", "a\n\n", {"a", ""}},
        LineCase{"LF, CRLF and CR mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        LineCase{"CR-only empty lines", "\r\r\r", {"", "", ""}},
        LineCase{"CR then CRLF", "\r\r\n", {"", ""}},
        LineCase{"CRLF across a block boundary", LongLine.toLatin1() + "\r\ny", {LongLine, "y"}},
        LineCase{"byte-order mark dropped", "\xEF\xBB\xBFname\n1", {"name", "1"}},
        LineCase{"a mark starting a later line stays", "\xEF\xBB\xBFname\n\xEF\xBB\xBF" "1\n\xEF\xBB\xBF",
                 {"name", QStringLiteral("\uFEFF" "1"), QStringLiteral("\uFEFF")}},
        LineCase{"only the first of two marks is dropped", "\xEF\xBB\xBF\xEF\xBB\xBFx", {QStringLiteral("\uFEFFx")}},
        LineCase{"every mark after the file's first stays",
                 "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF\xC3\xA9\nx\n\xEF\xBB\xBF\xEF\xBB\xBF" "1\r\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF",
                 {QStringLiteral("\uFEFF\uFEFF\u00E9"), "x", QStringLiteral("\uFEFF\uFEFF" "1"),
                  QStringLiteral("\uFEFF\uFEFF\uFEFF")}},
        LineCase{"UTF-8", "caf\xC3\xA9", {QStringLiteral("caf\u00E9")}},
        LineCase{"invalid UTF-8 line read as Latin-1", "ok\xC3\xA9\ncaf\xE9\n",
                 {QStringLiteral("ok\u00E9"), QStringLiteral("caf\u00E9")}},
        LineCase{"tab, vertical tab, form feed and Ctrl-Z are text", "a\tb\x0B\x0C\x1A", {"a\tb\x0B\x0C\x1A"}}),
    [](const ::testing::TestParamInfo<LineCase> &info) { return CaseName(info.param.label); });

// Bytes no text holds stop the reader at the line that holds them.
TEST(LineReader, NUL_and_other_control_bytes_are_no_text)
{
    // Each set of bytes is paired with the separator the reader is given. Every one must set both
    // NotText and Failed. Byte 1 is no text in a comma file.
    const std::vector<std::pair<QByteArray, QChar>> cases = {
        {QByteArray("a\nb\0c\n", 6), u'\t'},
        {"name\n\x07", u'\t'},             // bell
        {"\x1B[1m\n", u','},                // escape
        {"a\x01" "b\n", u','},              // the system data file's separator, in a comma file
        {QByteArray("\xFF\xFEn\0a\0", 6), u'\t'},  // UTF-16
    };
    // Next is drained to the end, so the flags are read only after the reader has stopped.
    for (const auto &[bytes, separator] : cases) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        LineReader reader(buffer, separator);
        QString line;
        while (reader.Next(line)) {
        }
        EXPECT_TRUE(reader.NotText()) << bytes.toHex().toStdString();
        EXPECT_TRUE(reader.Failed()) << bytes.toHex().toStdString();
    }

    // Code 1 separates the fields of a system data file.
    QBuffer system;
    system.setData("a\x01" "b\n");
    system.open(QIODevice::ReadOnly);
    // Given code 1 as its separator, the reader accepts that byte as text and keeps it inside the
    // line.
    LineReader reader(system, QChar(1));
    QString line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, QStringLiteral("a\x01" "b"));
    EXPECT_FALSE(reader.NotText());
}

TEST(LineReader, a_device_failing_part_way_is_a_failure)
{
    // The device fails after part of its data, and LinesOf must report that through failed.
    FailingDevice device("name\n1\n2");
    bool failed = false;
    LinesOf(device, &failed);
    EXPECT_TRUE(failed);
}

TEST(LineReader, a_line_longer_than_the_longest_is_a_failure_without_holding_the_file)
{
    // 64 MiB without a line end, made as it is read.
    PatternDevice device("0123456789,", 64LL * 1024 * 1024);
    LineReader reader(device);
    QString line;
    EXPECT_FALSE(reader.Next(line));
    EXPECT_TRUE(reader.Failed());
    EXPECT_LT(device.pos(), 2 * LineReader::LongestLine);
}

TEST(LineReader, a_line_just_below_the_longest_is_read)
{
    // One byte short of the longest line, with no line end: read as a single line, then a clean
    // end with no failure.
    PatternDevice device("x", LineReader::LongestLine - 1);
    LineReader reader(device);
    QString line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.size(), LineReader::LongestLine - 1);
    EXPECT_FALSE(reader.Next(line));
    EXPECT_FALSE(reader.Failed());
}

}  // namespace
