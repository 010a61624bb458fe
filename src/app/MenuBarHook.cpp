#include "app/MenuBarHook.h"

#include "ui/main_window/MainMenuBar.h"
#include "base/Prompts.h"
#include "base/Version.h"

namespace veltrona {

// Builds the one menu bar and gives the application its only menu handler,
// About. Until the About box exists the version is shown in a message.
void InstallMenuBar(Veltrona &)
{
    MainMenuBarInstance()->AddMenuHandler(nullptr, QStringLiteral("AppleAboutPellora"), [] {
        UserPrompts().Message(QStringLiteral("Veltrona\n\nVersion ") + ShortVersionText());
        return true;
    });
}

}  // namespace veltrona
