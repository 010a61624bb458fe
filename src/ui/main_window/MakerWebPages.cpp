/*
 * Opens pages of the maker's site through a replaceable opener: a registered opener takes over
 * from the default one, which hands the address to the desktop's browser.
 */
#include "ui/main_window/MakerWebPages.h"

#include "ui/main_window/MainWindowState.h"

#include <QDesktopServices>

namespace veltrona {

void WebPageOpener::Open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

WebPageOpener &WebPages()
{
    MainWindowState &state = MainWindowParts();
    // A null opener, at start or after SetWebPageOpener(nullptr), falls back to the default.
    return state.webPageOpener ? *state.webPageOpener : state.defaultWebPageOpener;
}

void SetWebPageOpener(WebPageOpener *opener)
{
    MainWindowParts().webPageOpener = opener;
}

QString MakerSiteName()
{
    return QUrl(MakerSiteAddress).host();
}

QUrl MakerPageAddress(const QString &path)
{
    return QUrl(MakerSiteAddress + path);
}

void OpenMakerPage(const QString &path)
{
    WebPages().Open(MakerPageAddress(path));
}

}  // namespace veltrona
