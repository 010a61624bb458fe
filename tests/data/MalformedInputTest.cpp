// Files that are not what the readers expect: each reader ends with the
// result its rules give, holding no more than the file does, or reports the
// file as unreadable or as no text.

#include "DataTestSupport.h"

#include "CaseName.h"
#include "PrintTo.h"

#include <functional>
#include <random>

using namespace veltrona;
using namespace veltrona::testing;

namespace {

// Outcome maps onto the read flags: Read means ok and not notText, NotText means notText and not
// ok, and Unreadable means neither.
enum class Reader { Tab, Comma, System };
enum class Outcome { Read, NotText, Unreadable };

struct MalformedCase
{
    const char *label;
    Reader reader;
    // A function, so that large inputs are built only when their case runs, not when the cases are
    // listed.
    std::function<QByteArray()> bytes;
    Outcome outcome;
    // Both columns and rows count the names row, so 2 columns and 3 rows mean names plus two
    // cases.
    int columns;
    int rows;
    // Further checks on the store, or nullptr.
    std::function<void(const DataStore &)> check;
};

StoreRead ReadAs(Reader reader, const QByteArray &bytes)
{
    switch (reader) {
    case Reader::Tab:
        return ReadDelimited(bytes, TabSeparator);
    case Reader::Comma:
        return ReadDelimited(bytes, CommaSeparator);
    case Reader::System:
        return ReadSystem(bytes);
    }
    // Reached only by a value outside the enum.
    return {};
}

// A fixed seed makes the bytes the same on every run; the low 8 bits of each draw give one byte.
QByteArray RandomBytes(int size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

QByteArray Repeated(const QByteArray &line, int times)
{
    return line.repeated(times);
}

// Joins the names v1 to vcount with the separator and adds one case line. For example, count 3
// with ',' gives "v1,v2,v3\n1\n".
QByteArray ManyNames(int count, char separator)
{
    QByteArray line;
    for (int i = 1; i <= count; ++i) {
        line += "v" + QByteArray::number(i);
        if (i < count)
            line += separator;
    }
    return line + "\n1\n";
}

class MalformedInput : public ::testing::TestWithParam<MalformedCase>
{
};

TEST_P(MalformedInput, gives_the_rules_result)
{
    const MalformedCase &c = GetParam();
    const StoreRead read = ReadAs(c.reader, c.bytes());
    // Asserted, so a wrong outcome stops the case before the store is checked.
    ASSERT_EQ(read.ok, c.outcome == Outcome::Read);
    EXPECT_EQ(read.notText, c.outcome == Outcome::NotText);
    EXPECT_EQ(read.store.Columns(), c.columns);
    EXPECT_EQ(read.store.Rows(), c.rows);
    if (c.check)
        c.check(read.store);
}

// A system file holding only its header, which several cases extend or cut.
const QByteArray Header = SystemFile({});

INSTANTIATE_TEST_SUITE_P(
    Readers, MalformedInput,
    ::testing::Values(
        MalformedCase{"comma file cut off mid line", Reader::Comma, [] { return QByteArray("a,b\n1,2\n3,"); }, Outcome::Read,
                      2, 3,
                      [](const DataStore &s) { EXPECT_EQ(StoreRow(s, 2), (QStringList{"3", ""})); }},
        MalformedCase{"system file cut off in the header", Reader::System, [] { return Header.left(40); }, Outcome::Read, 0,
                      0, nullptr},
        MalformedCase{"system file cut off mid case", Reader::System, [] { return Header + "a\x01" "b\n7\x01"; },
                      Outcome::Read, 2, 2, [](const DataStore &s) { EXPECT_EQ(StoreRow(s, 1), (QStringList{"7", ""})); }},
        MalformedCase{"NUL bytes in a comma file", Reader::Comma,
                      [] { return QByteArray("a,b\n\0\0,1\n", 9); }, Outcome::NotText, 0, 0, nullptr},
        MalformedCase{"NUL byte past the data limit", Reader::Comma,
                      [] { return "x,y\n" + Repeated("1,2\n", 2500) + QByteArray(1, '\0'); }, Outcome::NotText, 0,
                      0, nullptr},
        MalformedCase{"NUL byte in a system file's header", Reader::System,
                      [] { return QByteArray("h\0\n", 3) + Header + "a\n"; }, Outcome::NotText, 0, 0, nullptr},
        MalformedCase{"a control character in a tab file", Reader::Tab,
                      [] { return QByteArray("a\tb\n1\x07\t2\n"); }, Outcome::NotText, 0, 0, nullptr},
        MalformedCase{"UTF-16 text", Reader::Comma,
                      [] { return QByteArray("\xFF\xFE" "a\0,\0b\0\n\0", 10); }, Outcome::NotText, 0, 0,
                      nullptr},
        MalformedCase{"5000 names", Reader::Comma, [] { return ManyNames(5000, ','); }, Outcome::Read, 5000, 2,
                      [](const DataStore &s) {
                          // The single case value fills column 1 and the remaining 4999 columns
                          // are padded empty, so cell (1,5000) is empty.
                          EXPECT_EQ(s.Cell(0, 5000), QStringLiteral("v5000"));
                          EXPECT_EQ(s.Cell(1, 1), QStringLiteral("1"));
                          EXPECT_EQ(s.Cell(1, 5000), QString());
                      }},
        MalformedCase{"3 million case lines stop at the limit", Reader::Comma,
                      [] { return "x,y\n" + Repeated("1,2\n", 3000000); }, Outcome::Read, 2, 2001, nullptr},
        MalformedCase{"3 million empty lines", Reader::Tab, [] { return Repeated("\n", 3000000); }, Outcome::Read, 0, 0,
                      nullptr},
        MalformedCase{"3 million system lines stop at the limit", Reader::System,
                      [] { return Header + Repeated("1\x01" "2\n", 3000000); }, Outcome::Read, 2, 2001, nullptr},
        MalformedCase{"comma file read as tab", Reader::Tab, [] { return QByteArray("a,b,c\n1,2,3\n"); }, Outcome::Read, 1, 2,
                      [](const DataStore &s) { EXPECT_EQ(s.Cell(1, 1), QStringLiteral("1,2,3")); }},
        MalformedCase{"tab file read as comma", Reader::Comma, [] { return QByteArray("a\tb\n1\t2\n"); }, Outcome::Read, 1, 2,
                      [](const DataStore &s) { EXPECT_EQ(s.Cell(0, 1), QStringLiteral("a\tb")); }},
        MalformedCase{"invalid UTF-8 names", Reader::Comma, [] { return QByteArray("caf\xE9,\xFF\n1,2\n"); }, Outcome::Read,
                      2, 2,
                      [](const DataStore &s) {
                          // A line that is not valid UTF-8 is read as Latin-1, so byte E9 becomes
                          // é and byte FF becomes ÿ.
                          EXPECT_EQ(StoreRow(s, 0), (QStringList{QStringLiteral("caf\u00E9"), QStringLiteral("\u00FF")}));
                      }},
        MalformedCase{"CR-only line ends", Reader::Comma, [] { return QByteArray("a,b\r1,2\r\r3,4\r"); }, Outcome::Read, 2,
                      3, [](const DataStore &s) { EXPECT_EQ(StoreRow(s, 2), (QStringList{"3", "4"})); }},
        MalformedCase{"CR-only system file", Reader::System,
                      [] { return QByteArray(Header).replace('\n', '\r') + "a\rb\r"; }, Outcome::Read, 1, 2, nullptr},
        MalformedCase{"a byte-order mark starting a case line", Reader::Comma,
                      [] { return QByteArray("\xEF\xBB\xBFname\n\xEF\xBB\xBF" "7\n"); }, Outcome::Read, 1, 2,
                      [](const DataStore &s) {
                          EXPECT_EQ(s.Cell(0, 1), QStringLiteral("name"));
                          // Only the file's first byte-order mark is dropped; the mark that starts
                          // the case line stays in its cell.
                          EXPECT_EQ(s.Cell(1, 1), QStringLiteral("\uFEFF" "7"));
                      }},
        MalformedCase{"no line end in 20 MB", Reader::Comma, [] { return QByteArray(20 << 20, ','); }, Outcome::Unreadable, 0, 0,
                      nullptr}),
    [](const ::testing::TestParamInfo<MalformedCase> &info) { return CaseName(info.param.label); });

TEST(MalformedInput, random_bytes_are_no_text)
{
    // Three seeds of 1 MiB each. Every reader must report no text and build no columns.
    for (unsigned seed : {1u, 2u, 3u}) {
        const QByteArray bytes = RandomBytes(1 << 20, seed);
        for (Reader reader : {Reader::Tab, Reader::Comma, Reader::System}) {
            const StoreRead read = ReadAs(reader, bytes);
            EXPECT_FALSE(read.ok);
            EXPECT_TRUE(read.notText);
            EXPECT_EQ(read.store.Columns(), 0);
        }
    }
}

TEST(MalformedInput, a_device_failing_part_way_gives_no_store)
{
    FailingDevice tab("a\tb\n1\t2\n3");
    // The delimited reader is given the device and an explicit limit of 2000; the failure still
    // leaves no store.
    const StoreRead delimited = ReadDelimitedStore(tab, TabSeparator, 2000);
    EXPECT_FALSE(delimited.ok);
    EXPECT_EQ(delimited.store.Columns(), 0);

    FailingDevice system(Header + "a\n1\n");
    const StoreRead dcs = ReadSystemDataStore(system, 2000);
    EXPECT_FALSE(dcs.ok);
    EXPECT_EQ(dcs.store.Columns(), 0);
}

TEST(MalformedInput, a_failure_past_the_limit_fails_the_read)
{
    // The rest of the file is read to count its cases, so a file that
    // cannot be read to its end is refused wherever it fails.
    FailingDevice device("v\n1\n2\n3\n");
    // The limit is 2, but the device fails while the reader counts the cases after it, so the read
    // is refused and no rows are kept.
    const StoreRead read = ReadDelimitedStore(device, TabSeparator, 2);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.store.Rows(), 0);
}

}  // namespace
