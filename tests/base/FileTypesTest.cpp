/*
 * Tests the two file type sets: their records and build order, their registration, lookups by
 * accessor, type name and file extension, and the dialog filters. The fixture gives the shell an
 * empty file type module and builds both sets before each test, then empties the module again
 * afterwards, so each test starts from 18 registered members. One test runs without the fixture
 * and checks what exists before any set is built.
 */
#include "base/FileTypes.h"
#include "base/ShellState.h"

#include <gtest/gtest.h>

#include <set>

using namespace veltrona;

namespace {

// One record's expected texts; extensions form a ';'-separated list compared as stored, with some
// entries lacking their leading '.'.
struct Expected {
    const char *typeName;
    const char *extensions;
    const char *macType;
    const char *macCreator;
};

// The members in build order; FileTypes2 repeats the first eight.
const Expected kFirstEight[] = {
    {"image/png", ".png", "PNGf", "ogle"},
    {"text/plain", ".txt;tab;dat", "TEXT", "%@56"},
    {"image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw"},
    {"text/tab-separated-values", ".tsv;txt;tab;dat", "TEXT", "XCEL"},
    {"image/gif", ".gif", "GIFf", "prvw"},
    {"text/csv", ".csv", "TEXT", ""},
    {"application/vnd.ms-excel", ".xl", "XLS ", "XCEL"},
    {"image/x-bmp", ".bmp;.dib", "BMPf", "ogle"},
};
// The two records that only the second set has, after its copy of the first eight.
const Expected kSecondSetExtras[] = {
    {"text/all", ".asc;.ascii;.tab;.csv;.text;.txt;.dat", "TEXT", "%@56"},
    {"application/dcs", ".dcs", "TEXT", "%@56"},
};

// ASSERT_NE ends only this helper on a null record, so the caller's loop still checks the
// remaining records.
void ExpectRecord(const FileType *type, const Expected &want)
{
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->typeName, QString::fromUtf8(want.typeName));
    EXPECT_EQ(type->extensions, QString::fromUtf8(want.extensions));
    EXPECT_EQ(type->macType, QString::fromUtf8(want.macType));
    EXPECT_EQ(type->macCreator, QString::fromUtf8(want.macCreator));
}

class FileTypesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fresh FileTypeModule drops whatever sets an earlier test or start-up built.
        Shell().fileTypes = FileTypeModule();
        CreateFileTypes1();
        CreateFileTypes2();
    }
    void TearDown() override { Shell().fileTypes = FileTypeModule(); }
};

}  // namespace

TEST_F(FileTypesTest, Both_sets_hold_their_records_exactly_in_build_order)
{
    const auto set1 = FileTypes1();
    const auto set2 = FileTypes2();
    ASSERT_EQ(set1.size(), 8u);
    ASSERT_EQ(set2.size(), 10u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ExpectRecord(set1[i], kFirstEight[i]);
        ExpectRecord(set2[i], kFirstEight[i]);
        // The fields are equal but the pointers differ: the second set builds its own copies
        // rather than pointing at the first set's.
        EXPECT_NE(set1[i], set2[i]) << "each set owns records of its own";
    }
    ExpectRecord(set2[8], kSecondSetExtras[0]);
    ExpectRecord(set2[9], kSecondSetExtras[1]);
}

TEST_F(FileTypesTest, All_18_members_are_registered_in_build_order)
{
    const auto registered = RegisteredFileTypes();
    const auto set1 = FileTypes1();
    const auto set2 = FileTypes2();
    ASSERT_EQ(registered.size(), 18u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(registered[i], set1[i]);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(registered[8 + i], set2[i]);
}

TEST_F(FileTypesTest, Accessors_and_type_names_reach_the_same_members)
{
    ExpectRecord(TextPlain(), kFirstEight[1]);
    ExpectRecord(TextCsv(), kFirstEight[5]);
    ExpectRecord(SystemDataFileType(), kSecondSetExtras[1]);
    EXPECT_EQ(TextPlain(), FileTypes1()[1]);
    EXPECT_EQ(TextCsv(), FileTypes1()[5]);
    EXPECT_EQ(SystemDataFileType(), FileTypes2()[9]);

    EXPECT_EQ(RegisteredFileType(TextPlainTypeName), TextPlain());
    EXPECT_EQ(RegisteredFileType(TextCsvTypeName), TextCsv());
    EXPECT_EQ(RegisteredFileType(SystemDataTypeName), SystemDataFileType());
    EXPECT_EQ(RegisteredFileType(QStringLiteral("text/html")), nullptr);
}

TEST_F(FileTypesTest, Type_name_of_a_file_by_its_extension)
{
    // Matching ignores case and uses only the last extension of the file name itself, so
    // "archive.csv.gz" and "folder.csv/README" find nothing, while "tab", stored without its dot,
    // still matches.
    const struct {
        const char *path;
        const char *typeName;
    } cases[] = {
        {"/home/ann/data.txt", "text/plain"},
        {"DATA.TXT", "text/plain"},
        {"survey.tab", "text/plain"},  // listed without its "."
        {"survey.dat", "text/plain"},
        {"scores.csv", "text/csv"},
        {"Scores.CSV", "text/csv"},
        {"sample.dcs", "application/dcs"},
        {"sample.tsv", "text/tab-separated-values"},
        {"notes.asc", "text/all"},
        {"chart.png", "image/png"},
        {"book.xl", "application/vnd.ms-excel"},
        {"book.xlsx", ""},
        {"archive.csv.gz", ""},
        {"README", ""},
        {"folder.csv/README", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileTypeNameForFile(QString::fromUtf8(c.path)), QString::fromUtf8(c.typeName));
    }
}

TEST_F(FileTypesTest, Dialog_filters_list_each_extension_once)
{
    // The stored ".txt;tab;dat" becomes "*.txt *.tab *.dat": each entry gets "*." whether or not
    // it was stored with its dot.
    EXPECT_EQ(FileDialogFilter(*TextPlain()), QStringLiteral("text/plain (*.txt *.tab *.dat)"));
    EXPECT_EQ(FileDialogFilter(*TextCsv()), QStringLiteral("text/csv (*.csv)"));
    EXPECT_EQ(FileDialogFilter(*SystemDataFileType()), QStringLiteral("application/dcs (*.dcs)"));
}

TEST_F(FileTypesTest, Building_again_replaces_a_set_without_doubling_its_registrations)
{
    // The fixture has already built both sets, so a second build must replace each set's
    // registrations; the count stays 18 and every pointer is distinct.
    CreateFileTypes1();
    CreateFileTypes2();
    const auto registered = RegisteredFileTypes();
    EXPECT_EQ(registered.size(), 18u);
    EXPECT_EQ(std::set<const FileType *>(registered.begin(), registered.end()).size(), 18u);
    EXPECT_EQ(FileTypeNameForFile(QStringLiteral("a.txt")), QStringLiteral("text/plain"));
}

TEST(FileTypesBeforeStartUp, Nothing_exists_until_the_sets_are_built)
{
    Shell().fileTypes = FileTypeModule();
    EXPECT_EQ(TextPlain(), nullptr);
    EXPECT_EQ(TextCsv(), nullptr);
    EXPECT_EQ(SystemDataFileType(), nullptr);
    EXPECT_TRUE(RegisteredFileTypes().empty());
    EXPECT_EQ(FileTypeNameForFile(QStringLiteral("a.txt")), QString());
    CreateFileTypes1();
    EXPECT_NE(TextPlain(), nullptr);
    EXPECT_EQ(SystemDataFileType(), nullptr) << "the system data type belongs to the second set";
    // ".dcs" belongs only to the second set, so it has no type name yet.
    EXPECT_EQ(FileTypeNameForFile(QStringLiteral("a.dcs")), QString());
    // Without the fixture, this test empties the module itself so later tests do not see its
    // half-built state.
    Shell().fileTypes = FileTypeModule();
}
