#pragma once

#include <QString>

// The report that a procedure or decision tool writes for its built-in
// example, as a user gets it from Example Data and Calculate at the default
// 95% confidence level. The Stat Guide's pages quote these reports, so a page
// cannot disagree with the program.

namespace veltrona {

struct GuideSubject
{
    int procedure = -1;  // a ProcedureId, or -1
    int tool = -1;       // a DecisionToolId, or -1
};

// The subject of a Stat Guide page: its own procedure or tool, or for a
// page that continues another, the page it continues. None outside 0 to 26.
GuideSubject GuidePageSubject(int page);

// The example report of a subject; empty when the subject has no run.
// Works on the program state it finds: call it on a fresh one. The critical
// t table is read from ResourcesFolder(), as at start-up.
QString GuideExampleReport(const GuideSubject &subject);

}  // namespace veltrona
