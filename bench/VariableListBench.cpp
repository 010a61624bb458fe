// The Data Manager's variable list for a file of many variables: 5,000,
// 10,000 and 35,000 variables named v1, v2, ... over one case.
//
//   ListVariables       the list model filled from the store: one row of
//                       name and store column per variable.
//   ShowVariableList    a whole read taken in by the open, empty Data
//                       Manager: the store installed, the lists filled, and
//                       the window's three lists shown and painted.
//   MoveVariable        one row of the filled list dragged to its end and
//                       shown again.
// Each reports its variables and the time per variable (ns_per_variable):
// a cost that grows with the variables alone keeps it about the same from
// 5,000 to 35,000.

#include "ProgramStateFixture.h"

#include "base/SharedState.h"
#include "data/DataManager.h"
#include "data/DataManagerState.h"
#include "data/DataWindow.h"
#include "data/VariableListWidget.h"
#include "procedures/catalogue/CatalogueState.h"

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>

using namespace veltrona;

namespace {

// The store of a file whose names line holds `variables` names over one case.
DataStore WideStore(int variables)
{
    QString names;
    QString values;
    for (int j = 1; j <= variables; ++j) {
        if (j > 1) {
            names += u',';
            values += u',';
        }
        names += u'v' + QString::number(j);
        values += QString::number(j % 97);
    }
    DataStore store;
    store.Start(variables, u',');
    store.AppendRow(names);
    store.AppendRow(values);
    return store;
}

void ReportVariables(benchmark::State &state, int variables)
{
    state.counters["variables"] = variables;
    state.counters["ns_per_variable"] = benchmark::Counter(
        double(variables) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ListVariables(benchmark::State &state)
{
    const int variables = int(state.range(0));
    const DataStore store = WideStore(variables);
    VariableLists lists;
    for (auto _ : state) {
        lists.ListStoreVariables(store);
        benchmark::DoNotOptimize(lists.variables.data());
    }
    if (lists.variables.size() != size_t(variables) || lists.variables.back().name != u'v' + QString::number(variables))
        state.SkipWithError("the list lost variables");
    ReportVariables(state, variables);
}

// Each iteration starts from an empty Data Manager, outside the timing, with
// a copy of the store as a read hands it over; the timing ends when the
// window has handled what the fill posted (its layout and painting).
void ShowVariableList(benchmark::State &state)
{
    const int variables = int(state.range(0));
    const DataStore store = WideStore(variables);
    Program().Reset();
    Shared().CurrentProcedure = ProcDescriptives;
    DataWindow *window = DataWindowInstance();
    for (auto _ : state) {
        state.PauseTiming();
        ClearDataManager(window->Lists());
        window->ShowVariables();
        QCoreApplication::processEvents();
        DataStore read = store;
        state.ResumeTiming();
        TakeStoreRead(window->Lists(), std::move(read), ListsFitted::AfterFilling);
        window->ShowLoaded(DragAndDropInstruction);
        QCoreApplication::processEvents();
    }
    const VariableListWidget *list = window->VariableList();
    if (list->RowCount() != variables || list->Cell(variables - 1, 0) != u'v' + QString::number(variables))
        state.SkipWithError("the list lost variables");
    ReportVariables(state, variables);
    delete window;
}

// Each iteration moves the first row to the end, so the rows keep turning.
void MoveVariable(benchmark::State &state)
{
    const int variables = int(state.range(0));
    Program().Reset();
    Shared().CurrentProcedure = ProcDescriptives;
    DataWindow *window = DataWindowInstance();
    TakeStoreRead(window->Lists(), WideStore(variables), ListsFitted::AfterFilling);
    window->ShowLoaded(DragAndDropInstruction);
    for (auto _ : state) {
        window->Lists().MoveVariable(0, variables - 1);
        window->ShowVariables();
    }
    if (window->VariableList()->RowCount() != variables)
        state.SkipWithError("the list lost variables");
    ReportVariables(state, variables);
    delete window;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    veltrona::testing::ProgramStateFixture programState;
    QApplication app(argc, argv);
    for (const auto &[name, run] : {std::pair{"ListVariables", &ListVariables},
                                    std::pair{"ShowVariableList", &ShowVariableList},
                                    std::pair{"MoveVariable", &MoveVariable}}) {
        benchmark::RegisterBenchmark(name, run)->Arg(5000)->Arg(10000)->Arg(35000)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
