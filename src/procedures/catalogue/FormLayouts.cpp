#include "procedures/catalogue/GridLayouts.h"

#include "app/SharedState.h"

#include <array>
#include <optional>

namespace veltrona {

namespace {

// One entry per form procedure (2 to 5, 7 to 12, 16 to 19). A form without
// an entry lays out as an empty form: its title and nothing else.
std::array<std::optional<FormLayout>, ProcedureCount> BuildLayouts()
{
    std::array<std::optional<FormLayout>, ProcedureCount> layouts;
    return layouts;
}

}  // namespace

const FormLayout *FindFormLayout(int procedure)
{
    static const auto layouts = BuildLayouts();
    if (procedure < 0 || procedure >= ProcedureCount || !layouts[static_cast<size_t>(procedure)])
        return nullptr;
    return &*layouts[static_cast<size_t>(procedure)];
}

}  // namespace veltrona
