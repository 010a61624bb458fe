#include "base/MakerWebPages.h"

#include "base/ShellWindows.h"

#include <QDesktopServices>

namespace veltrona {

void WebPageOpener::Open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

WebPageOpener &WebPages()
{
    ShellWindowsState &state = ShellWindows();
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
    return QUrl(MakerSiteAddress + path);
}

void OpenMakerPage(const QString &path)
{
    WebPages().Open(MakerPageAddress(path));
}

}  // namespace veltrona
