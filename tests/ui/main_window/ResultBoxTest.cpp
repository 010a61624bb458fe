// The result box SumOut2 over the grid, in the window at its start size: every
// line of every procedure's box is shown whole, measured with the metrics of
// the box's own font.

#include "app/Startup.h"
#include "base/Prompts.h"
#include "examples/ExampleLoader.h"
#include "base/SharedState.h"
#include "base/WindowStatus.h"
#include "grid/GridState.h"
#include "procedures/ProcedureRunner.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "base/AnchorLayout.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowRunWindow.h"
#include "GuiTestMain.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

using namespace veltrona;

class ResultBoxTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void every_procedures_box_shows_its_text_whole_data();
    void every_procedures_box_shows_its_text_whole();
    void a_result_wider_than_its_box_widens_it_within_the_grid();

private:
    void Choose(int procedure);
    // The part of the box that the grid shows, in content coordinates.
    QRect VisibleBox() const;
    // Fails unless every line of the box's text lies inside its visible part.
    void VerifyTextShownWhole() const;

    QPointer<MainWindow> window;
    class Quiet : public Prompts
    {
    public:
        Answer AskYesNoCancel(const QString &, QWidget *) override { return No; }
        void Message(const QString &, QWidget *) override {}
        void Beep() override {}
    } quiet;
};

void ResultBoxTest::init()
{
    PrepareShell();
    // A refused input would otherwise wait for a person at a message box.
    SetUserPrompts(&quiet);
    window = MainWindowInstance();
    // The application's start size, which is also the smallest.
    window->SetContentSize(745, 500);
    window->SetContentMinimumSize(745, 500);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void ResultBoxTest::cleanup()
{
    delete window;
    SetUserPrompts(nullptr);
}

void ResultBoxTest::Choose(int procedure)
{
    window->SumStatList()->selectRow(ListRowOfProcedure(procedure));
    QCOMPARE(Shared().CurrentProcedure, procedure);
}

QRect ResultBoxTest::VisibleBox() const
{
    AnchorLayout *anchors = window->Anchors();
    const int frame = window->SumGrid()->frameWidth();
    const QRect inside = anchors->ContentRect(window->SumGrid()).adjusted(frame, frame, -frame, -frame);
    return anchors->ContentRect(window->ResultBox()).intersected(inside);
}

void ResultBoxTest::VerifyTextShownWhole() const
{
    QLabel *box = window->ResultBox();
    // What is measured is what the box is drawn in: the grid's fixed-pitch font.
    QCOMPARE(box->font().family(), window->SumGrid()->font().family());
    QCOMPARE(box->font().pixelSize(), window->SumGrid()->font().pixelSize());
    QVERIFY(QFontInfo(box->font()).fixedPitch());

    const QFontMetricsF metrics(box->font());
    const QStringList lines = box->text().split(u'\n');
    const QRect visible = VisibleBox();
    // The label draws from its own left edge: that edge must be inside too.
    QCOMPARE(visible.left(), window->Anchors()->ContentRect(box).left());
    QCOMPARE(visible.top(), window->Anchors()->ContentRect(box).top());
    for (const QString &line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= visible.width(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 pixels, the box shows %3")
                                .arg(line)
                                .arg(metrics.horizontalAdvance(line))
                                .arg(visible.width())));
    }
    const qreal height = metrics.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop,
                                              box->text()).height();
    QVERIFY2(height <= visible.height(), qPrintable(QStringLiteral("%1 lines need %2 pixels, the box shows %3")
                                                        .arg(lines.size())
                                                        .arg(height)
                                                        .arg(visible.height())));
}

void ResultBoxTest::every_procedures_box_shows_its_text_whole_data()
{
    QTest::addColumn<int>("procedure");
    for (int procedure = 0; procedure < ProcedureListRows; ++procedure)
        QTest::newRow(FindProcedure(procedure)->listText.toUtf8().constData()) << procedure;
}

void ResultBoxTest::every_procedures_box_shows_its_text_whole()
{
    QFETCH(int, procedure);
    Choose(procedure);
    QLabel *box = window->ResultBox();
    if (IsObservationProcedure(procedure)) {
        // Their results go into the grid: the box is put away.
        QVERIFY(!box->isVisibleTo(window));
    } else {
        QVERIFY(box->isVisibleTo(window));
        QVERIFY(!box->text().trimmed().isEmpty());  // the result template
        VerifyTextShownWhole();
    }

    // Where the run is built, its result takes the template's place.
    if (RunFunctionFor(procedure)) {
        // The procedure's own example, so that every run completes.
        LoadExample(procedure);
        RunProcedure(window->RunWindowOfWindow());
        if (box->isVisibleTo(window))
            VerifyTextShownWhole();
        else
            QVERIFY(IsObservationProcedure(procedure));
    }
}

void ResultBoxTest::a_result_wider_than_its_box_widens_it_within_the_grid()
{
    Choose(ProcAnova);
    // 64 characters: wider than the box's place, narrower than the grid.
    const QString wide = QStringLiteral("Between") + QString(51, u' ') + QStringLiteral("0.0001");
    window->Status().SetResultBoxText(QStringLiteral("ANOVA Results\n\n") + wide + u'\n');
    VerifyTextShownWhole();

    // Made wider, then back to the smallest size: still whole.
    window->SetContentSize(900, 560);
    VerifyTextShownWhole();
    window->SetContentSize(745, 500);
    VerifyTextShownWhole();

    // The next procedure's box lies where its own layout puts it; coming
    // back shows the kept result whole again.
    Choose(ProcZScore);
    AnchorLayout *anchors = window->Anchors();
    QCOMPARE(anchors->ContentRect(window->ResultBox()), anchors->LockedRect(window->ResultBox()));
    QCOMPARE(anchors->ContentRect(window->ResultBox()).left(), 250);
    Choose(ProcAnova);
    QVERIFY(window->ResultBox()->text().contains(wide));
    VerifyTextShownWhole();
}

VELTRONA_GUI_TEST_MAIN(ResultBoxTest)
#include "ResultBoxTest.moc"
