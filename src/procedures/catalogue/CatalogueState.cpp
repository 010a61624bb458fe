/*
 * Keeps the catalogue's two links to the rest of the program, the set-up view and the
 * variable-count reader, and uses each one only while it is set.
 */
#include "procedures/catalogue/CatalogueState.h"

namespace veltrona {

void SetProcedureSetupView(ProcedureSetupView *view)
{
    Catalogue().view = view;
}

ProcedureSetupView *CurrentSetupView()
{
    return Catalogue().view;
}

void CommitGridEdit()
{
    if (ProcedureSetupView *view = CurrentSetupView())
        view->CommitGridEdit();
}

void SetStoreColumnsReader(std::function<int()> reader)
{
    Catalogue().storeColumns = std::move(reader);
}

int StoreColumnsNow()
{
    const auto &reader = Catalogue().storeColumns;
    return reader ? reader() : 0;
}

}  // namespace veltrona
