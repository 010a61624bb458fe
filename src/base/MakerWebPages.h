#pragma once

#include <QString>
#include <QUrl>

// The maker's web pages and documents, opened in the user's browser. Opening
// goes through a replaceable opener so tests can see the address without a
// browser starting.

namespace veltrona {

// The maker's web server; every page is a path under it.
inline const QString MakerSiteAddress = QStringLiteral("https://www.veltrona.example");

// Paths of the pages.
inline const QString MakerHomePage = QString();
inline const QString MakerSupportPage = QStringLiteral("/support.htm");
inline const QString MakerDataFilesPage = QStringLiteral("/data.htm");
inline const QString MakerStatBookPage = QStringLiteral("/statbook/contents.htm");
inline const QString MakerUserManual = QStringLiteral("/UserManualVeltrona.pdf");
inline const QString MakerWorkbook = QStringLiteral("/Workbook3.pdf");

class WebPageOpener
{
public:
    virtual ~WebPageOpener() = default;
    // Hands the address to the default browser (a "mailto:" address to the
    // mail program); does not wait for it. False when no program took it.
    virtual bool Open(const QUrl &address);
};

// The opener in use. Never null.
WebPageOpener &WebPages();
// Test seam: replaces the opener; nullptr restores the default. The caller
// keeps ownership.
void SetWebPageOpener(WebPageOpener *opener);

// The site's domain name, as the Help menu shows it.
QString MakerSiteName();

// The address of a path on the maker's site ("" is the home page).
QUrl MakerPageAddress(const QString &path);
void OpenMakerPage(const QString &path);

// Opens an address through the opener in use; when no program takes it the
// user is told, with the address written out to be copied by hand.
void OpenWebAddress(const QUrl &address);

}  // namespace veltrona
