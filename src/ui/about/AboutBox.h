#pragma once

#include "ui/main_window/BackdropWindow.h"

#include <QLabel>

// The About box: the product name, the running version, the maker's notice
// and a link to the maker's web site over a backdrop picture. A fixed-size
// ordinary window with one open instance; its objectName is "AboutWindow2",
// its labels StatAppVersion, StatAppCopyright and StaticText1 to StaticText3
// in the design.

namespace veltrona {

// The label with the maker's web address: pressing it opens the site.
class SiteLinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit SiteLinkLabel(QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class AboutBox : public BackdropWindow
{
    Q_OBJECT
public:
    AboutBox();

    QLabel *VersionLabel() const { return versionLabel_; }  // StatAppVersion
    QLabel *NoticeLabel() const { return noticeLabel_; }    // StatAppCopyright
    QLabel *ProductLabel() const { return productLabel_; }  // StaticText1
    QLabel *RightsLabel() const { return rightsLabel_; }    // StaticText2
    QLabel *SiteLabel() const { return siteLabel_; }        // StaticText3

private:
    QLabel *versionLabel_;
    QLabel *noticeLabel_;
    QLabel *productLabel_;
    QLabel *rightsLabel_;
    SiteLinkLabel *siteLabel_;
};

// The open About box, or a new hidden one when none is open; the caller
// shows it.
AboutBox *AboutBoxInstance();

// The About command: the About box shown, in front, not modal.
void ShowAboutBox();

}  // namespace veltrona
