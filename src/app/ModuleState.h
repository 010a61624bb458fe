#pragma once

namespace veltrona {

// Gives the module state of every subsystem its start-up values. Start-up
// runs it once, before the file types, the application object and any
// window exist; tests run it to start from a clean state.
void CreateModuleState();

}  // namespace veltrona
