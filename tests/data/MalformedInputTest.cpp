// Files that are not what the readers expect: each reader ends with the
// result its rules give, holding no more than the file does, or reports the
// file as unreadable.

#include "DataTestSupport.h"

#include "CaseName.h"
#include "PrintTo.h"

#include <functional>
#include <random>

using namespace veltrona;
using namespace veltrona::testing;

namespace {

enum class Reader { Tab, Comma, System };

struct MalformedCase
{
    const char *label;
    Reader reader;
    std::function<QByteArray()> bytes;
    bool ok;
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
    return {};
}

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
    ASSERT_EQ(read.ok, c.ok);
    EXPECT_EQ(read.store.Columns(), c.columns);
    EXPECT_EQ(read.store.Rows(), c.rows);
    if (c.check)
        c.check(read.store);
}

const QByteArray Header = SystemFile({});

INSTANTIATE_TEST_SUITE_P(
    Readers, MalformedInput,
    ::testing::Values(
        MalformedCase{"comma file cut off mid line", Reader::Comma, [] { return QByteArray("a,b\n1,2\n3,"); }, true,
                      2, 3,
                      [](const DataStore &s) { EXPECT_EQ(StoreRow(s, 2), (QStringList{"3", ""})); }},
        MalformedCase{"system file cut off in the header", Reader::System, [] { return Header.left(40); }, true, 0,
                      0, nullptr},
        MalformedCase{"system file cut off mid case", Reader::System, [] { return Header + "a\x01" "b\n7\x01"; },
                      true, 2, 2, [](const DataStore &s) { EXPECT_EQ(StoreRow(s, 1), (QStringList{"7", ""})); }},
        MalformedCase{"NUL bytes in a comma file", Reader::Comma,
                      [] { return QByteArray("a,b\n\0\0,1\n", 9); }, true, 2, 2,
                      [](const DataStore &s) { EXPECT_EQ(s.Cell(1, 1), QString(2, QChar(0))); }},
        MalformedCase{"5000 names", Reader::Comma, [] { return ManyNames(5000, ','); }, true, 5000, 2,
                      [](const DataStore &s) {
                          EXPECT_EQ(s.Cell(0, 5000), QStringLiteral("v5000"));
                          EXPECT_EQ(s.Cell(1, 1), QStringLiteral("1"));
                          EXPECT_EQ(s.Cell(1, 5000), QString());
                      }},
        MalformedCase{"3 million case lines stop at the limit", Reader::Comma,
                      [] { return "x,y\n" + Repeated("1,2\n", 3000000); }, true, 2, 2001, nullptr},
        MalformedCase{"3 million empty lines", Reader::Tab, [] { return Repeated("\n", 3000000); }, true, 0, 0,
                      nullptr},
        MalformedCase{"3 million system lines stop at the limit", Reader::System,
                      [] { return Header + Repeated("1\x01" "2\n", 3000000); }, true, 2, 2001, nullptr},
        MalformedCase{"comma file read as tab", Reader::Tab, [] { return QByteArray("a,b,c\n1,2,3\n"); }, true, 1, 2,
                      [](const DataStore &s) { EXPECT_EQ(s.Cell(1, 1), QStringLiteral("1,2,3")); }},
        MalformedCase{"tab file read as comma", Reader::Comma, [] { return QByteArray("a\tb\n1\t2\n"); }, true, 1, 2,
                      [](const DataStore &s) { EXPECT_EQ(s.Cell(0, 1), QStringLiteral("a\tb")); }},
        MalformedCase{"invalid UTF-8 names", Reader::Comma, [] { return QByteArray("caf\xE9,\xFF\n1,2\n"); }, true,
                      2, 2,
                      [](const DataStore &s) {
                          EXPECT_EQ(StoreRow(s, 0), (QStringList{QStringLiteral("caf\u00E9"), QStringLiteral("\u00FF")}));
                      }},
        MalformedCase{"CR-only line ends", Reader::Comma, [] { return QByteArray("a,b\r1,2\r\r3,4\r"); }, true, 2,
                      3, [](const DataStore &s) { EXPECT_EQ(StoreRow(s, 2), (QStringList{"3", "4"})); }},
        MalformedCase{"CR-only system file", Reader::System,
                      [] { return QByteArray(Header).replace('\n', '\r') + "a\rb\r"; }, true, 1, 2, nullptr},
        MalformedCase{"no line end in 20 MB", Reader::Comma, [] { return QByteArray(20 << 20, ','); }, false, 0, 0,
                      nullptr}),
    [](const ::testing::TestParamInfo<MalformedCase> &info) { return CaseName(info.param.label); });

TEST(MalformedInput, random_bytes_are_kept_within_the_limit_and_the_file)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        const QByteArray bytes = RandomBytes(1 << 20, seed);
        for (Reader reader : {Reader::Tab, Reader::Comma, Reader::System}) {
            const StoreRead read = ReadAs(reader, bytes);
            ASSERT_TRUE(read.ok);
            EXPECT_LE(read.store.Rows(), 2001);
            qint64 held = 0;
            for (int row = 0; row < read.store.Rows(); ++row)
                held += read.store.Cell(row, 1).size();
            EXPECT_LE(held, bytes.size());
        }
    }
}

TEST(MalformedInput, a_device_failing_part_way_gives_no_store)
{
    FailingDevice tab("a\tb\n1\t2\n3");
    const StoreRead delimited = ReadDelimitedStore(tab, TabSeparator, 2000);
    EXPECT_FALSE(delimited.ok);
    EXPECT_EQ(delimited.store.Columns(), 0);

    FailingDevice system(Header + "a\n1\n");
    const StoreRead dcs = ReadSystemDataStore(system, 2000);
    EXPECT_FALSE(dcs.ok);
    EXPECT_EQ(dcs.store.Columns(), 0);
}

TEST(MalformedInput, a_failure_after_the_limit_is_never_seen)
{
    // Reading stops at the limit, before the part of the file that fails.
    FailingDevice device("v\n1\n2\n3\n");
    const StoreRead read = ReadDelimitedStore(device, TabSeparator, 2);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.store.Rows(), 3);
}

}  // namespace
