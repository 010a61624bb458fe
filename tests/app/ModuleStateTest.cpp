/*
 * Checks that CreateModuleState returns every shared variable to its start-up value. Each variable
 * is first set away from that value, the file type sets are built, and the help text is read once
 * while its file is still missing.
 */
#include "app/FileTypes.h"
#include "app/ModuleState.h"
#include "app/ResourceTexts.h"
#include "app/ResourcesFolder.h"
#include "app/SharedState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace veltrona;

TEST(ModuleState, Creating_it_gives_every_variable_its_start_up_value)
{
    // A variable the reset misses keeps one of these values and fails its check below.
    DataEntered = true;
    OutputChanged = true;
    CalculationBusy = true;
    CurrentProcedure = ProcAnova;
    RowLimit = 500;
    RawDataLayout = true;
    LogNameMode = 1;
    CreateFileTypes1();
    CreateFileTypes2();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SetResourcesFolderOverride(folder.path());
    ResetResourceTextCaches();
    // An empty read here and "topics" after the reset show that the cache was emptied, not kept.
    EXPECT_TRUE(HelpFileText().isEmpty());  // attempted while missing
    QFile file(QDir(folder.path()).filePath(QStringLiteral("Help101kw.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("topics");
    file.close();

    CreateModuleState();

    EXPECT_FALSE(DataEntered);
    EXPECT_FALSE(OutputChanged);
    EXPECT_FALSE(CalculationBusy);
    EXPECT_EQ(CurrentProcedure, 0);
    EXPECT_EQ(RowLimit, 0);
    EXPECT_FALSE(RawDataLayout);
    EXPECT_EQ(LogNameMode, 0);
    EXPECT_EQ(TextPlain(), nullptr) << "the file types are built after the module state";
    EXPECT_TRUE(RegisteredFileTypes().empty());
    EXPECT_EQ(HelpFileText(), QStringLiteral("topics")) << "the text caches start unread";

    SetResourcesFolderOverride(QString());
    ResetResourceTextCaches();
}
