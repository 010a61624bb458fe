#pragma once

namespace veltrona {

class Veltrona;

// Makes the menu bar the application's menu bar and registers the About
// handler. Start-up calls it right after the application object is made.
void InstallMenuBar(Veltrona &app);

}  // namespace veltrona
