/*
 * Opens the maker's site pages and other addresses through the opener stored in the shared
 * shell-window state, or its default when none is set. When no program takes the address, the user
 * is shown it to copy by hand.
 */
#include "base/MakerWebPages.h"

#include "base/Prompts.h"
#include "base/ShellWindows.h"

#include <QDesktopServices>

namespace veltrona {

bool WebPageOpener::Open(const QUrl &address)
{
    return QDesktopServices::openUrl(address);
}

WebPageOpener &WebPages()
{
    ShellWindowsState &state = ShellWindows();
    // A null installed opener falls back to the state's own default instance.
    return state.webPageOpener ? *state.webPageOpener : state.defaultWebPageOpener;
}

void SetWebPageOpener(WebPageOpener *opener)
{
    ShellWindows().webPageOpener = opener;
}

QString MakerSiteName()
{
    return QUrl(MakerSiteAddress).host();
}

QUrl MakerPageAddress(const QString &path)
{
    // Plain string concatenation, so a path must start with "/" or be empty.
    return QUrl(MakerSiteAddress + path);
}

void OpenMakerPage(const QString &path)
{
    OpenWebAddress(MakerPageAddress(path));
}

void OpenWebAddress(const QUrl &address)
{
    if (WebPages().Open(address))
        return;
    // For a mailto address only the path, the mail address itself, is shown.
    const bool mail = address.scheme().compare(QStringLiteral("mailto"), Qt::CaseInsensitive) == 0;
    const QString shown = mail ? address.path() : address.toString();
    UserPrompts().Message((mail ? QStringLiteral("No mail program could be started for this address:")
                                : QStringLiteral("No web browser could be started for this address:"))
                          + QStringLiteral("\n\n") + shown);
}

}  // namespace veltrona
