#include "app/MenuBarHook.h"

#include "ui/about/AboutBox.h"
#include "ui/main_window/MainMenuBar.h"

namespace veltrona {

// Builds the one menu bar and gives the application its only menu handler,
// About, which shows the About box without holding up the rest of the
// program.
void InstallMenuBar(Veltrona &)
{
    MainMenuBarInstance()->AddMenuHandler(nullptr, QStringLiteral("AppleAboutPellora"), [] {
        ShowAboutBox();
        return true;
    });
}

}  // namespace veltrona
