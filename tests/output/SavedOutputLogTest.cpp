/*
 * Tests for writing and reading saved output logs. Each entry is a title line starting with Output
 * Log:, its text, an empty line and a <Page Break> line, and the file ends with the platform line
 * end. WriteSavedOutputLog and ReadSavedOutputLog are checked for exact bytes, UTF-8 text, round
 * trips that neither grow nor lose entries, and the reader's rules for odd input.
 * ReadCheckedSavedOutputLog is checked for which byte sequences count as a saved log. Fixtures are
 * read from the OUTPUT_FIXTURES directory.
 */
#include "output/SavedOutputLog.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace veltrona;

namespace {

// Reads a fixture file whole; a failure to open is reported with the fixture's name, and the test
// goes on with whatever was read.
QByteArray FixtureBytes(const char *name)
{
    QFile file(QStringLiteral(OUTPUT_FIXTURES "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QList<QString> Titles(const QList<LogEntry> &entries)
{
    QList<QString> titles;
    for (const auto &e : entries)
        titles.append(e.title);
    return titles;
}

TEST(SavedOutputLog, Each_entry_is_written_as_title_text_empty_line_and_page_break)
{
    const QList<LogEntry> entries{{"Descriptives", "line 1\nline 2\n"}, {"ANOVA - Error", "x"}};
    // The writer adds a line feed after the text and an empty line before the page break, so a
    // text ending in a line feed gives two empty lines. The whole file ends in PlatformLineEnd,
    // which is all that an empty list writes.
    const QByteArray expected = "Output Log: Descriptives\nline 1\nline 2\n\n\n<Page Break>\n"
                                "Output Log: ANOVA - Error\nx\n\n<Page Break>\n"
                                + PlatformLineEnd().toUtf8();
    EXPECT_EQ(WriteSavedOutputLog(entries), expected);
    EXPECT_EQ(WriteSavedOutputLog({}), PlatformLineEnd().toUtf8());
}

TEST(SavedOutputLog, Texts_are_written_as_UTF_8_without_a_byte_order_mark)
{
    const QByteArray bytes = WriteSavedOutputLog({{"Größe", "µ = 3"}});
    // The title and text must appear as UTF-8 from the very first byte, so no byte order mark
    // precedes them.
    EXPECT_TRUE(bytes.startsWith("Output Log: Gr\xc3\xb6\xc3\x9f" "e\n\xc2\xb5 = 3\n"));
    EXPECT_EQ(ReadSavedOutputLog(bytes), (QList<LogEntry>{{"Größe", "µ = 3"}}));
}

TEST(SavedOutputLog, The_fixture_file_reads_and_writes_back_byte_for_byte)
{
    const QByteArray bytes = FixtureBytes("SavedLog.txt");
    const QList<LogEntry> entries = ReadSavedOutputLog(bytes);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(Titles(entries), (QList<QString>{"Descriptives", "Logistic - Error", "Renamed  entry"}));
    EXPECT_TRUE(entries[0].text.endsWith("Notes\n______________________________\n"));
    EXPECT_EQ(entries[2].text, "no final line feed");
    // The writer ends the file with PlatformLineEnd, so byte equality with the fixture is checked
    // only where that line end is a line feed.
    if (PlatformLineEnd() == "\n") {
        EXPECT_EQ(WriteSavedOutputLog(entries), bytes);
    }
}

TEST(SavedOutputLog, Entries_do_not_grow_on_a_round_trip)
{
    // Empty texts, texts ending in one or more line feeds, and CRLF texts are the cases where
    // adding or stripping a line end could change an entry.
    const QList<LogEntry> entries{{"A", ""}, {"B", "one line"}, {"C", "two\nlines\n"}, {"D", "\n\n"},
                                  {"E", "crlf\r\nline\r\n"}};
    const QByteArray once = WriteSavedOutputLog(entries);
    EXPECT_EQ(ReadSavedOutputLog(once), entries);
    EXPECT_EQ(WriteSavedOutputLog(ReadSavedOutputLog(once)), once);
}

TEST(SavedOutputLog, Reader_rules)
{
    // Each case is a file plus the entries the reader must return. Untitled blocks are named Out
    // and their block number. The title is read from a fixed offset from the start of the line,
    // not from the marker, so xxOutput Log: T gives g: T. Only line feeds end lines, so a CRLF
    // file leaves carriage returns in the text.
    const struct
    {
        const char *name;
        QByteArray file;
        QList<LogEntry> entries;
    } cases[] = {
        {"untitled third block is Out 3",
         "Output Log: A\na\n<Page Break>\nb\n<Page Break>\nc\n<Page Break>\n",
         {{"A", "a"}, {"Out 2", "b"}, {"Out 3", "c"}}},
        {"markers in any letter case",
         "OUTPUT LOG: Upper\nu\n<PAGE BREAK>\noutput log: lower\nl\n<page break>\n",
         {{"Upper", "u"}, {"lower", "l"}}},
        {"text after the last page break is dropped",
         "Output Log: A\na\n\n\n<Page Break>\nOutput Log: B\nno break\n",
         {{"A", "a\n"}}},
        {"marker in mid-line: title from the twelfth character",
         "xxOutput Log: T\nt\n<Page Break>\n",
         {{"g: T", "t"}}},
        {"nothing after the marker gives an empty title",
         "Output Log: \nt\n<Page Break>\n",
         {{"", "t"}}},
        {"title trimmed",
         "Output Log:   Padded  \nt\n<Page Break>\n",
         {{"Padded", "t"}}},
        {"a line with both markers is a title line",
         "Output Log: X <Page Break>\nt\n<Page Break>\n",
         {{"X <Page Break>", "t"}}},
        {"lines before the first title start the first text; a second title replaces the first",
         "lead\nOutput Log: First\nOutput Log: Second\nt\n<Page Break>\n",
         {{"Second", "lead\nt"}}},
        {"no page break, no entries", "Output Log: A\nsome text\n", {}},
        {"empty file", "", {}},
        {"CRLF file: markers and titles found; only line feeds end lines",
         "Output Log: A\r\nline\r\n\r\n<Page Break>\r\n\r\n",
         {{"A", "line\r\n\r"}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadSavedOutputLog(c.file), c.entries) << c.name;
}

TEST(SavedOutputLog, The_copy_uses_the_given_line_end_for_every_field)
{
    // OutputLogBlocks adds no closing line end of its own; every line, including the empty one,
    // ends in the given line end.
    EXPECT_EQ(OutputLogBlocks({{"A", "x"}}, "\r\n"), "Output Log: A\r\nx\r\n\r\n<Page Break>\r\n");
}

}  // namespace

// A log is taken only if the bytes are valid UTF-8, hold no NUL and contain at least one entry
// completed by a page break. When it is taken, the result must equal what ReadSavedOutputLog
// returns.
TEST(SavedOutputLog, Only_UTF_8_text_that_completes_an_entry_is_taken_for_a_saved_log)
{
    const QByteArray log = WriteSavedOutputLog({{"Größe", "µ = 3"}});
    // The NUL case passes its length, 30, so the bytes after the NUL are kept. The cut case ends
    // the log inside a multi-byte character and then completes the entry.
    const struct
    {
        const char *what;
        QByteArray bytes;
        bool taken;
    } cases[] = {
        {"a saved log", log, true},
        {"the fixture", FixtureBytes("SavedLog.txt"), true},
        {"a delimited data file", "x,y\n1,2\n", false},
        {"an empty file", "", false},
        {"one line end", "\n", false},
        {"a title without its page break", "Output Log: A\ntext\n", false},
        {"a NUL byte in a saved log", QByteArray("Output Log: A\n\0\n\n<Page Break>\n", 30), false},
        {"Latin-1 text", "Output Log: Caf\xe9\ntext\n\n<Page Break>\n", false},
        {"a cut UTF-8 sequence", log.left(log.indexOf("\xb5")) + "\n\n<Page Break>\n", false},
    };
    for (const auto &c : cases) {
        const std::optional<QList<LogEntry>> entries = ReadCheckedSavedOutputLog(c.bytes);
        EXPECT_EQ(entries.has_value(), c.taken) << c.what;
        if (entries) {
            EXPECT_EQ(*entries, ReadSavedOutputLog(c.bytes)) << c.what;
        }
    }
}
