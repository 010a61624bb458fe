#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The output subsystem's part of ProgramState: the output log's entries, the
// view that shows them, the flags with which the callers of the choice dialog
// tell its Continue button what to do, and the installed-font list the
// report fonts are checked against.

namespace veltrona {

class OutputLogView;

enum OptionsModeValue : int { OptionsForOutputLog = 0, OptionsForSaveData = 1, OptionsForLoadData = 2 };

using FontListProvider = std::function<QStringList()>;

struct OutputState
{
    // Entry i is LogTitles[i] and LogTexts[i] together with row i of the
    // window's log list. LogTexts keeps one or two spare elements behind the
    // entries (two until the log is first emptied or replaced, one
    // afterwards); nothing reads them.
    QStringList LogTexts{QString(), QString()};
    QStringList LogTitles;
    int OutputLogCount = 0;   // number of entries
    int CurrentLogIndex = 0;  // the entry shown in Output
    int LogEntryKind = 0;     // the next decision-tool entry: 1..4, 0 when none

    // The view in use, or nullptr (the log then changes its state only).
    OutputLogView *view = nullptr;

    // The choice dialog's flags keep their values until a caller sets them
    // again.
    int OptionsMode = OptionsForOutputLog;  // an OptionsModeValue
    bool OptionsPrint = false;              // the dialog was opened for printing the log
    bool OptionsAllOutput = false;          // print every entry (true) or the selected ones

    // Set by the windowing layer; with none set no font counts as installed.
    FontListProvider installedFonts;
};

// The running program's output state.
OutputState &LogState();

}  // namespace veltrona
