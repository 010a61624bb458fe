/*
 * Tests the three text accessors, each of which reads its own file from the Resources folder at
 * first use. After that first use, each accessor keeps what it got, including an empty result, and
 * never reads the file again. The fixture points the folder at a temporary directory and resets
 * the shared caches in Shell().resourceTexts around every test, since those caches outlive any
 * single test.
 */
#include "base/ResourceTexts.h"
#include "base/ResourcesFolder.h"
#include "base/ShellState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace veltrona;

namespace {

// Every text unread again, as at start-up.
void ForgetResourceTexts()
{
    // A default-constructed cache puts each text back in its unread state, so the next accessor
    // call reads its file again.
    for (ResourceTextCache &cache : Shell().resourceTexts)
        cache = ResourceTextCache();
}

class ResourceTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        SetResourcesFolderOverride(folder_.path());
        ForgetResourceTexts();
    }
    void TearDown() override
    {
        SetResourcesFolderOverride(QString());
        ForgetResourceTexts();
    }
    void Write(const char *name, const QByteArray &bytes)
    {
        // The QFile closes when it leaves scope, so the bytes are on disk before any accessor
        // reads them. A failed ASSERT here ends only this helper.
        QFile file(QDir(folder_.path()).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder_;
};

}  // namespace

TEST_F(ResourceTextsTest, Each_accessor_reads_its_own_file)
{
    Write("TcvTable.txt", "tcv");
    Write("Help101kw.txt", "help");
    Write("Statnotes.txt", "glossary");
    EXPECT_EQ(TcvTableText(), QStringLiteral("tcv"));
    EXPECT_EQ(HelpFileText(), QStringLiteral("help"));
    EXPECT_EQ(GlossaryFileText(), QStringLiteral("glossary"));
}

TEST_F(ResourceTextsTest, A_text_missing_at_first_use_stays_empty_after_the_file_appears)
{
    // The first call finds no file and keeps an empty text, so the file written afterwards is
    // never read.
    EXPECT_TRUE(HelpFileText().isEmpty());
    Write("Help101kw.txt", "1<>Topic<>General<>Topic<>Body@#$%");
    EXPECT_TRUE(HelpFileText().isEmpty());
}

TEST_F(ResourceTextsTest, A_text_read_once_is_not_read_again)
{
    Write("Statnotes.txt", "first");
    // The address is kept to show that later calls return the very same stored string.
    const QString *first = &GlossaryFileText();
    Write("Statnotes.txt", "second");
    EXPECT_EQ(&GlossaryFileText(), first);
    EXPECT_EQ(GlossaryFileText(), QStringLiteral("first"));
}

TEST_F(ResourceTextsTest, The_whole_file_arrives_with_its_line_ends_unchanged)
{
    // Mixes "\r\n", a lone "\r", "\n" and a two-byte UTF-8 character. The count of '\r' is 2: one
    // from the pair and one standing alone.
    const QByteArray bytes = "0,a,b\r\nX1,12.706\rX2,4.303\n\xc3\xa9 end";
    Write("TcvTable.txt", bytes);
    EXPECT_EQ(TcvTableText(), QString::fromUtf8(bytes));
    EXPECT_EQ(TcvTableText().count(QLatin1Char('\r')), 2);
}

TEST_F(ResourceTextsTest, A_missing_Resources_folder_gives_empty_texts)
{
    SetResourcesFolderOverride(QDir(folder_.path()).filePath(QStringLiteral("absent")));
    EXPECT_TRUE(TcvTableText().isEmpty());
    EXPECT_TRUE(HelpFileText().isEmpty());
    EXPECT_TRUE(GlossaryFileText().isEmpty());
}

TEST(ResourceTextsShipped, The_help_and_glossary_files_are_read_from_the_resources_folder)
{
    // The build copies them next to the test executables' folder.
    SetResourcesFolderOverride(QString());
    ForgetResourceTexts();
    // Each shipped file must split on "@#$%" into at least two records.
    for (const QString *text : {&HelpFileText(), &GlossaryFileText()}) {
        const QStringList records = text->split(QStringLiteral("@#$%"));
        // Their records are checked in tests/help; here, that they arrive.
        ASSERT_GE(records.size(), 2) << text->toStdString();
        // The first record must have five fields separated by "<>".
        EXPECT_EQ(records[0].split(QStringLiteral("<>")).size(), 5);
    }
    ForgetResourceTexts();
}
