/*
 * Checks that Program().Reset() returns every part of the program state to its start-up values
 * while the link to the output log view survives. The test first dirties the shared variables, log
 * state, decision tools, critical t table, summary grid, help parts, data manager store and file
 * type sets. It also reads the help text once before its file exists. After the reset each part is
 * checked, including that the resources folder override is gone.
 */
#include "app/ProgramState.h"

#include "base/FileTypes.h"
#include "base/ResourceTexts.h"
#include "base/ResourcesFolder.h"
#include "data/DataManagerState.h"
#include "output/OutputLog.h"
#include "stats/CriticalValues.h"
#include "FakeOutputLogView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace veltrona;

TEST(ProgramState, Reset_gives_every_part_its_start_up_values_and_keeps_the_window_links)
{
    // The fake view is linked before the reset, so finding it still current afterwards shows that
    // Reset keeps window links.
    veltrona::testing::FakeOutputLogView view;
    SetOutputLogView(&view);
    Shared().DataEntered = true;
    Shared().OutputChanged = true;
    Shared().CurrentProcedure = ProcAnova;
    Shared().RowLimit = 500;
    Shared().OutputText = QStringLiteral("report");
    Shared().SmallValues = 1;
    LogState().OutputLogCount = 3;
    LogState().OptionsPrint = true;
    DecisionTools().DecisionStateCount = 3;
    DecisionTools().DecisionTableProblemText = QStringLiteral("Problem:\n");
    LoadTCritTable(QStringLiteral("X,1.5"));
    SumGridCells().AddRow(QStringLiteral("1"));
    HelpParts().SearchActive = true;
    HelpParts().GlossaryCount = 7;
    DataManager().store.Start(1, u'\t');
    DataManager().store.AppendRow(QStringLiteral("name"));
    DataManager().PickedName = QStringLiteral("name");
    CreateFileTypes1();
    CreateFileTypes2();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SetResourcesFolderOverride(folder.path());
    // The first read finds no file; only a fresh read after the reset can give "topics" below.
    EXPECT_TRUE(HelpFileText().isEmpty());  // attempted while missing
    QFile file(QDir(folder.path()).filePath(QStringLiteral("Help101kw.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("topics");
    file.close();

    Program().Reset();

    EXPECT_FALSE(Shared().DataEntered);
    EXPECT_FALSE(Shared().OutputChanged);
    EXPECT_EQ(Shared().CurrentProcedure, 0);
    EXPECT_EQ(Shared().RowLimit, 0);
    EXPECT_TRUE(Shared().OutputText.isEmpty());
    EXPECT_EQ(Shared().SmallValues, 0);
    EXPECT_EQ(LogState().OutputLogCount, 0);
    EXPECT_EQ(LogState().LogTexts.size(), 2);
    EXPECT_FALSE(LogState().OptionsPrint);
    EXPECT_EQ(DecisionTools().DecisionStateCount, 0);
    EXPECT_TRUE(DecisionTools().DecisionTableProblemText.isEmpty());
    EXPECT_EQ(TCritTableCell(1, 1), 0.0);
    EXPECT_EQ(SumGridCells().RowCount(), 0);
    EXPECT_FALSE(HelpParts().SearchActive);
    EXPECT_EQ(HelpParts().GlossaryCount, 0);
    EXPECT_EQ(StoreColumns(), 0);
    EXPECT_EQ(DataManager().store.Rows(), 0);
    EXPECT_TRUE(DataManager().PickedName.isEmpty());
    EXPECT_EQ(TextPlain(), nullptr) << "the file types are built after the program state";
    EXPECT_TRUE(RegisteredFileTypes().empty());
    // Reset drops the folder override, so it is set again before the help text is read from the
    // temporary folder.
    EXPECT_TRUE(ResourcesFolder() != folder.path());
    SetResourcesFolderOverride(folder.path());
    EXPECT_EQ(HelpFileText(), QStringLiteral("topics")) << "the text caches start unread";
    EXPECT_EQ(CurrentOutputLogView(), &view);
    // Unlinking the fake view keeps later code from reaching it once it goes out of scope.
    SetOutputLogView(nullptr);
}
