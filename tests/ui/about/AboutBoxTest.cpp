// The About box, opened as the user opens it: the About item of the menu
// bar, after the program's own start-up.

#include "app/Startup.h"
#include "app/Veltrona.h"
#include "base/Version.h"
#include "ui/about/AboutBox.h"
#include "ui/about/AboutTexts.h"
#include "ui/main_window/MainMenuBar.h"
#include "base/MakerWebPages.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace veltrona;

namespace {

// Takes the web page opener's place: it notes each address it is asked to open and reports
// success, so no browser starts.
class RecordingOpener : public WebPageOpener
{
public:
    bool Open(const QUrl &address) override
    {
        addresses.append(address);
        return true;
    }
    QList<QUrl> addresses;
};

// Only visible boxes count, so a closed box that is hidden but not yet destroyed is left out.
QList<AboutBox *> OpenAboutBoxes()
{
    QList<AboutBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<AboutBox *>(w); box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

// Runs the menu command by the name the menu bar knows it by, and returns whether RunMenuCommand
// ran it.
bool ChooseAbout()
{
    return MainMenuBarInstance()->RunMenuCommand(QStringLiteral("AppleAboutPellora"));
}

}  // namespace

class AboutBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts with an empty list of addresses and the recording opener in place.
    void init()
    {
        opener_.addresses.clear();
        SetWebPageOpener(&opener_);
    }
    // Closing takes effect later in the event loop, so QTRY_VERIFY waits until no box is left
    // before the opener is unset.
    void cleanup()
    {
        for (AboutBox *box : OpenAboutBoxes())
            box->close();
        QTRY_VERIFY(OpenAboutBoxes().isEmpty());
        SetWebPageOpener(nullptr);
    }

    void the_about_item_twice_gives_one_box_and_after_close_a_new_one();
    void the_box_is_laid_out_as_designed_data();
    void the_box_is_laid_out_as_designed();
    void the_finger_shows_over_the_site_address_only();
    void a_press_on_the_site_address_opens_the_makers_site();

private:
    RecordingOpener opener_;
};

void AboutBoxTest::the_about_item_twice_gives_one_box_and_after_close_a_new_one()
{
    QVERIFY(ChooseAbout());
    QCOMPARE(OpenAboutBoxes().size(), 1);
    // A QPointer turns null once the box is destroyed, which is what the wait after close looks
    // for.
    QPointer<AboutBox> first = OpenAboutBoxes().first();
    QVERIFY(!first->isModal());

    QVERIFY(ChooseAbout());
    // A second choice brings up no second box: the list still holds only the first one.
    QCOMPARE(OpenAboutBoxes(), QList<AboutBox *>{first});

    first->close();
    QTRY_VERIFY(!first);  // closing destroys it
    QVERIFY(ChooseAbout());
    QCOMPARE(OpenAboutBoxes().size(), 1);
}

// Each row's tag is the object name of the label it checks, because the test finds the label
// through the current data tag.
void AboutBoxTest::the_box_is_laid_out_as_designed_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("StatAppVersion") << QRect(129, 72, 203, 18)
                                    << QStringLiteral("Version ") + VersionText(ApplicationVersion()) << 11;
    QTest::newRow("StatAppCopyright") << QRect(109, 121, 244, 21) << AboutNotice << 11;
    QTest::newRow("StaticText1") << QRect(129, 39, 203, 25) << QStringLiteral("Veltrona") << 20;
    QTest::newRow("StaticText2") << QRect(136, 138, 191, 22) << QStringLiteral("All Rights Reserved.") << 11;
    QTest::newRow("StaticText3") << QRect(136, 158, 191, 22) << MakerSiteAddress << 11;
}

void AboutBoxTest::the_box_is_laid_out_as_designed()
{
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QVERIFY(ChooseAbout());
    AboutBox *box = OpenAboutBoxes().first();
    QCOMPARE(box->windowTitle(), QStringLiteral("About Veltrona"));
    QCOMPARE(box->size(), QSize(355, 200));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    QCOMPARE(box->minimumSize(), box->maximumSize());
    QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    auto *label = box->findChild<QLabel *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->geometry(), rect);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    // Only the site label is underlined: the comparison expects true for its row and false for
    // every other row.
    QCOMPARE(label->font().underline(), label == box->SiteLabel());
    // Only the horizontal part of the alignment is checked.
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void AboutBoxTest::the_finger_shows_over_the_site_address_only()
{
    QVERIFY(ChooseAbout());
    AboutBox *box = OpenAboutBoxes().first();
    QCOMPARE(box->SiteLabel()->cursor().shape(), Qt::PointingHandCursor);
    // The four other labels and the box itself keep the arrow cursor.
    for (QLabel *other : {box->VersionLabel(), box->NoticeLabel(), box->ProductLabel(), box->RightsLabel()})
        QCOMPARE(other->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);
}

void AboutBoxTest::a_press_on_the_site_address_opens_the_makers_site()
{
    QVERIFY(ChooseAbout());
    AboutBox *box = OpenAboutBoxes().first();
    // Waiting for exposure lets the mouse clicks reach a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // A click on a label other than the site address must open nothing.
    QTest::mouseClick(box->ProductLabel(), Qt::LeftButton);
    QVERIFY(opener_.addresses.isEmpty());
    QTest::mouseClick(box->SiteLabel(), Qt::LeftButton);
    // The click on the site address opens exactly one address, the maker's site.
    QCOMPARE(opener_.addresses, QList<QUrl>{QUrl(MakerSiteAddress)});
}

// The program's own start-up runs once, in this order, before any test, so the menu bar and its
// commands exist when the tests choose About.
int main(int argc, char *argv[])
{
    Veltrona app(argc, argv);
    PrepareShell();
    OpenApplication(app);
    AboutBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AboutBoxTest.moc"
