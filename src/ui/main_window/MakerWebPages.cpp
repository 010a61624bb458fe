#include "ui/main_window/MakerWebPages.h"

#include <QDesktopServices>

namespace veltrona {

namespace {
WebPageOpener g_defaultOpener;
WebPageOpener *g_opener = nullptr;
}  // namespace

void WebPageOpener::Open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

WebPageOpener &WebPages()
{
    return g_opener ? *g_opener : g_defaultOpener;
}

void SetWebPageOpener(WebPageOpener *opener)
{
    g_opener = opener;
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
