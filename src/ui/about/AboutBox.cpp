#include "ui/about/AboutBox.h"

#include "base/ResourcePictures.h"
#include "base/Version.h"
#include "ui/about/AboutTexts.h"
#include "ui/main_window/MainMenuBar.h"
#include "base/MakerWebPages.h"
#include "base/WindowRegistry.h"

#include <QDate>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace veltrona {

namespace {

const QString AboutBoxFullName = QStringLiteral("AboutWindow2.AboutWindow2");

struct LabelDesign
{
    const char *name;
    QRect rect;
    int points;
    bool wraps;
    // Dimmed while the About box is not the active window.
    bool dimsWhenInactive;
};

// In creation order: StatAppVersion, StatAppCopyright, StaticText1 to 3.
const LabelDesign VersionDesign{"StatAppVersion", {129, 72, 203, 18}, 11, false, false};
const LabelDesign NoticeDesign{"StatAppCopyright", {109, 121, 244, 21}, 11, true, false};
const LabelDesign ProductDesign{"StaticText1", {129, 39, 203, 25}, 20, true, true};
const LabelDesign RightsDesign{"StaticText2", {136, 138, 191, 22}, 11, false, true};
const LabelDesign SiteDesign{"StaticText3", {136, 158, 191, 22}, 11, false, true};

void ApplyDesign(QLabel *label, const LabelDesign &design, const QString &text, const QColor &colour)
{
    label->setObjectName(QString::fromLatin1(design.name));
    label->setGeometry(design.rect);
    // The design is drawn in 72-per-inch units, where a point of text is one
    // pixel: sizing the text in pixels keeps it inside its label.
    QFont font = label->font();
    font.setPixelSize(design.points);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(design.wraps);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText,
                     design.dimsWhenInactive ? palette.color(QPalette::Disabled, QPalette::WindowText) : colour);
    label->setPalette(palette);
    label->setText(text);
}

}  // namespace

SiteLinkLabel::SiteLinkLabel(QWidget *parent)
    : QLabel(parent)
{
    // The pointing finger over the link, and over nothing else of the box.
    setCursor(Qt::PointingHandCursor);
}

void SiteLinkLabel::mousePressEvent(QMouseEvent *event)
{
    // Whatever the browser makes of it, the press is the label's.
    OpenWebAddress(QUrl(MakerSiteAddress));
    event->accept();
}

// Without its picture the box opens all the same; the next box asks for the
// picture again.
AboutBox::AboutBox()
    : BackdropWindow(AboutBoxFullName, QStringLiteral("AboutWindow2"), QStringLiteral("About Veltrona"),
                     QSize(355, 200), VeltronaAbout7Picture())
{
    // The version and the year are worked out once, as the box is made.
    versionLabel_ = new QLabel(this);
    ApplyDesign(versionLabel_, VersionDesign, AboutVersionCaption(ApplicationVersion()), Qt::black);
    noticeLabel_ = new QLabel(this);
    ApplyDesign(noticeLabel_, NoticeDesign, NoticeWithYear(AboutNotice, QDate::currentDate().year()), Qt::black);
    productLabel_ = new QLabel(this);
    ApplyDesign(productLabel_, ProductDesign, QStringLiteral("Veltrona"), Qt::black);
    rightsLabel_ = new QLabel(this);
    ApplyDesign(rightsLabel_, RightsDesign, QStringLiteral("All Rights Reserved."), Qt::black);
    siteLabel_ = new SiteLinkLabel(this);
    ApplyDesign(siteLabel_, SiteDesign, MakerSiteAddress, QColor(0, 0, 255));
    QFont underlined = siteLabel_->font();
    underlined.setUnderline(true);
    siteLabel_->setFont(underlined);

    // The menu bar has no "FileClose" item, so this handler never runs; it
    // closes the box should the item ever be added.
    MainMenuBarInstance()->AddMenuHandler(this, QStringLiteral("FileClose"), [this] {
        close();
        return true;
    });

    if (QScreen *screen = QGuiApplication::primaryScreen())
        CentreOver(screen->availableGeometry());
}

AboutBox *AboutBoxInstance()
{
    return SingleWindowInstance<AboutBox>(AboutBoxFullName);
}

void ShowAboutBox()
{
    AboutBox *box = AboutBoxInstance();
    box->show();
    box->raise();
    box->activateWindow();
}

}  // namespace veltrona
