/*
 * Checks the menu bar and main toolbar against fixed tables of names, captions, shortcuts,
 * positions and auto-enable flags. The menu bar comes from MainMenuBarInstance as one shared
 * object, so handlers and enabled states set in one slot remain for the slots that run after it.
 * Menu commands go through handlers registered per owner object. A window's handler runs before
 * the application-wide one, and a destroyed owner's handler no longer runs. Each toolbar test
 * builds its own MainToolbar, shows it, and checks layout and clicks through the widgets created
 * for its actions.
 */
#include "ui/main_window/MainMenuBar.h"
#include "ui/main_window/MenuRule.h"
#include "ui/main_window/MainToolbar.h"
#include "base/MakerWebPages.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QWidget>
#include "GuiTestMain.h"

#include <QtTest>

using namespace veltrona;

// Qt Test runs each private slot as a test case in declaration order, and
// items_are_built_as_tabled_data supplies the rows that items_are_built_as_tabled then runs once
// per row.
class MenuBarToolbarTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bar_has_seven_menus_in_order();
    void items_are_built_as_tabled_data();
    void items_are_built_as_tabled();
    void the_bar_is_built_once();
    void shortcuts_use_the_command_modifier_alone();
    void handlers_are_found_by_name_whatever_the_letter_case();
    void an_unhandled_command_goes_on_to_the_application();
    void a_closed_window_no_longer_receives_commands();
    void each_pass_starts_from_the_auto_enable_flags();
    void toolbar_items_stand_in_their_fixed_positions();
    void toolbar_separators_and_space_answer_no_click();
};

void MenuBarToolbarTest::bar_has_seven_menus_in_order()
{
    MainMenuBar *bar = MainMenuBarInstance();
    const QList<QAction *> menus = bar->actions();
    const QStringList names = {"FileMenu", "EditMenu", "ViewMenu", "DataMenu",
                               "RunMenu", "DocumentationMenu", "HelpMenu"};
    const QStringList captions = {"&File", "&Edit", "&View", "&Data", "&Calculate", "D&ocumentation", "&Help"};
    // These are the expected item counts per menu, matching the rows of the item table: 16 + 6 + 3
    // + 4 + 1 + 2 + 10 = 42, the total checked in the_bar_is_built_once.
    const QList<int> children = {16, 6, 3, 4, 1, 2, 10};
    QCOMPARE(menus.size(), 7);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(menus[i]->objectName(), names[i]);
        QCOMPARE(menus[i]->text(), captions[i]);
        QVERIFY(menus[i]->menu());
        QCOMPARE(menus[i]->menu()->actions().size(), children[i]);
        // Menu looks a submenu up by its object name and must return the same QMenu that the bar
        // action holds.
        QCOMPARE(bar->Menu(names[i]), menus[i]->menu());
    }
}

void MenuBarToolbarTest::items_are_built_as_tabled_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("autoEnable");

    struct Row
    {
        const char *menu;
        int position;
        const char *name;
        const char *caption;
        const char *shortcut;
        bool autoEnable;
    };
    // Position is 1-based within its menu, and a caption of "-" marks a row that must be a
    // separator whatever its name says, as with UntitledItem01.
    const Row rows[] = {
        {"FileMenu", 1, "FileNew", "New", "Ctrl+N", false},
        {"FileMenu", 2, "UntitledSeparator1", "-", "", true},
        {"FileMenu", 3, "FileOpenOut", "Open Output File", "", false},
        {"FileMenu", 4, "FileSaveOut", "Save Output as", "", false},
        {"FileMenu", 5, "UntitledSeparator3", "-", "", true},
        {"FileMenu", 6, "FileOpenSys", "Open Veltrona Data File", "", true},
        {"FileMenu", 7, "UntitledSeparator40", "-", "", true},
        {"FileMenu", 8, "FileImport1", "Import Tab Delimited Text File", "", true},
        {"FileMenu", 9, "FileImport2", "Import Comma Delimited Text File", "", true},
        {"FileMenu", 10, "UntitledSeparator8", "-", "", true},
        {"FileMenu", 11, "FileExport", "Export Tab Delimited Text File", "", false},
        {"FileMenu", 12, "FileExport2", "Export Comma Delimited Text File", "", true},
        {"FileMenu", 13, "UntitledSeparator4", "-", "", true},
        {"FileMenu", 14, "FilePrint", "Print Output", "Ctrl+P", false},
        {"FileMenu", 15, "UntitledSeparator0", "-", "", true},
        {"FileMenu", 16, "FileQuit", "Quit", "Ctrl+Q", true},
        {"EditMenu", 1, "EditCut", "Cut", "Ctrl+X", false},
        {"EditMenu", 2, "EditCopy", "Copy", "Ctrl+C", false},
        {"EditMenu", 3, "EditPaste", "Paste", "Ctrl+V", true},
        {"EditMenu", 4, "EditClear", "Clear", "Ctrl+D", true},
        {"EditMenu", 5, "UntitledSeparator", "-", "", true},
        {"EditMenu", 6, "EditSelectAll", "Select All", "Ctrl+A", false},
        {"ViewMenu", 1, "ViewStatisticalTools", "Statistical Tools", "", true},
        {"ViewMenu", 2, "ViewDecisionToolsTab", "Decision Tools", "", true},
        {"ViewMenu", 3, "ViewOutputViewer", "Output Viewer", "", true},
        {"DataMenu", 1, "DataMgr", "Data Manager", "", true},
        {"DataMenu", 2, "UntitledItem01", "-", "", true},
        {"DataMenu", 3, "HelpExample", "Example Data", "", true},
        {"DataMenu", 4, "DataWeb", "Veltrona Data Files", "", true},
        {"RunMenu", 1, "RunMenuProc", "Run Procedure", "", true},
        {"DocumentationMenu", 1, "DocumentationUserManual", "User Manual (pdf)", "", true},
        {"DocumentationMenu", 2, "DocumentationSt", "Student Workbook (pdf)", "", true},
        {"HelpMenu", 1, "HelpHelp", "Help", "Ctrl+H", true},
        {"HelpMenu", 2, "GlossaryMenuOpen", "Statistics Glossary", "", true},
        {"HelpMenu", 3, "HelpStatOutputInterpretationGuide", "Statistics Interpretation Guide", "", true},
        {"HelpMenu", 4, "DocStatBook", "On Line Statistics Handbook", "", true},
        {"HelpMenu", 5, "UntitledSeparator6", "-", "", true},
        {"HelpMenu", 6, "HelpUpdate", "Check for Updates", "", true},
        {"HelpMenu", 7, "HelpSupport", "Support Webpage", "", true},
        {"HelpMenu", 8, "HelpPelloraWeb", "www.veltrona.example", "", true},
        {"HelpMenu", 9, "UntitledSeparator2", "-", "", true},
        {"HelpMenu", 10, "AppleAboutPellora", "About Veltrona", "", true},
    };
    // The item name becomes the data tag, which the test reads back with currentDataTag rather
    // than as a column.
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.menu << row.position << row.caption << row.shortcut << row.autoEnable;
}

void MenuBarToolbarTest::items_are_built_as_tabled()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, autoEnable);
    const QString name = QString::fromLatin1(QTest::currentDataTag());

    MainMenuBar *bar = MainMenuBarInstance();
    QAction *item = bar->MenuItem(menu, name);
    QVERIFY(item);
    // Positions are 1-based and indexOf is 0-based, so FileNew at position 1 must sit at index 0
    // of the File menu.
    QCOMPARE(bar->Menu(menu)->actions().indexOf(item), position - 1);
    // Item must find the same action by its name alone, without being told the menu.
    QCOMPARE(bar->Item(name), item);
    QCOMPARE(item->isSeparator(), caption == "-");
    // A separator is drawn as a line alone, with no text beside it.
    QCOMPARE(item->text(), item->isSeparator() ? QString() : caption);
    // An empty shortcut string makes an empty QKeySequence, so a row without a shortcut requires
    // the item to have none.
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));
    QCOMPARE(MainMenuBar::AutoEnable(item), autoEnable);
    QVERIFY(item->isVisible());
    // Quit and About must carry Qt's menu roles, which let Qt place them in the application menu
    // on macOS; the roles of other items are not checked.
    if (name == "FileQuit")
        QCOMPARE(item->menuRole(), QAction::QuitRole);
    if (name == "AppleAboutPellora")
        QCOMPARE(item->menuRole(), QAction::AboutRole);
    // The item names the site that its command opens.
    if (name == "HelpPelloraWeb")
        QCOMPARE(caption, MakerPageAddress(QString()).host());
}

void MenuBarToolbarTest::the_bar_is_built_once()
{
    MainMenuBar *first = MainMenuBarInstance();
    // A second call must return the same pointer, so the bar is created once per process and
    // shared by every slot.
    QCOMPARE(MainMenuBarInstance(), first);
    QCOMPARE(first->AllItems().size(), 42);
    // Item names are unique on the whole bar.
    QSet<QString> names;
    for (QAction *item : first->AllItems())
        names.insert(item->objectName());
    // Putting the 42 object names into a set and getting 42 back shows that no name repeats,
    // because a duplicate would leave the set smaller.
    QCOMPARE(names.size(), 42);
}

void MenuBarToolbarTest::shortcuts_use_the_command_modifier_alone()
{
    for (QAction *item : MainMenuBarInstance()->AllItems()) {
        if (item->shortcut().isEmpty())
            continue;
        // Each shortcut must be one key chord whose modifiers are Control alone, which Qt maps to
        // the Command key on macOS, so Ctrl+Shift or a two-chord sequence fails here.
        QCOMPARE(item->shortcut().count(), 1);
        QCOMPARE(item->shortcut()[0].keyboardModifiers(), Qt::ControlModifier);
    }
}

void MenuBarToolbarTest::handlers_are_found_by_name_whatever_the_letter_case()
{
    MainMenuBar *bar = MainMenuBarInstance();
    QObject window;
    int guide = 0;
    // The handler is registered with a lower-case first letter, while the item is
    // HelpStatOutputInterpretationGuide. Both the triggered action and RunMenuCommand must
    // therefore match names regardless of case. Returning true reports the command as handled.
    bar->AddMenuHandler(&window, "helpStatOutputInterpretationGuide", [&] { ++guide; return true; });

    bar->MenuItem("HelpMenu", "HelpStatOutputInterpretationGuide")->trigger();
    QCOMPARE(guide, 1);
    QVERIFY(bar->RunMenuCommand("HelpStatOutputInterpretationGuide"));
    QCOMPARE(guide, 2);
}

void MenuBarToolbarTest::an_unhandled_command_goes_on_to_the_application()
{
    MainMenuBar *bar = MainMenuBarInstance();
    QObject window;
    QStringList calls;
    // The application-wide handler has a null owner and is registered before the window's, yet the
    // expected call order puts the window first. A window handler that returns false passes the
    // command on.
    bar->AddMenuHandler(nullptr, "DocStatBook", [&] { calls << "application"; return true; });
    bar->AddMenuHandler(&window, "DocStatBook", [&] { calls << "window"; return false; });

    QVERIFY(bar->RunMenuCommand("DocStatBook"));
    QCOMPARE(calls, QStringList({"window", "application"}));

    calls.clear();
    // Here the window handler returns true, so the application handler is never reached and
    // RunMenuCommand still reports success.
    bar->AddMenuHandler(&window, "DocumentationSt", [&] { calls << "window"; return true; });
    bar->AddMenuHandler(nullptr, "DocumentationSt", [&] { calls << "application"; return true; });
    QVERIFY(bar->RunMenuCommand("DocumentationSt"));
    QCOMPARE(calls, QStringList({"window"}));

    // No slot registers a handler for UntitledItem01, so the command goes unhandled and
    // RunMenuCommand returns false.
    QVERIFY(!bar->RunMenuCommand("UntitledItem01"));
}

void MenuBarToolbarTest::a_closed_window_no_longer_receives_commands()
{
    MainMenuBar *bar = MainMenuBarInstance();
    int calls = 0;
    {
        // The owner lives only inside this block. Once it is destroyed, the bar must drop its
        // handler, so the call below reaches nothing and the counter stays at 0.
        QObject window;
        bar->AddMenuHandler(&window, "DataWeb", [&] { ++calls; return true; });
    }
    QVERIFY(!bar->RunMenuCommand("DataWeb"));
    QCOMPARE(calls, 0);
}

void MenuBarToolbarTest::each_pass_starts_from_the_auto_enable_flags()
{
    MainMenuBar *bar = MainMenuBarInstance();
    // Every item starts opposite to its auto-enable flag, so the checks below can tell whether
    // ApplyMenuRule reset it: FileOpenOut starts enabled and FileQuit starts disabled.
    for (QAction *item : bar->AllItems())
        item->setEnabled(!MainMenuBar::AutoEnable(item));

    // Names in enabled get that state and names in visible get that visibility. Every other item
    // returns to its auto-enable flag, as the comments on FileOpenOut and FileQuit below show.
    MenuRuleResult states;
    states.enabled.insert("EditCopy", true);
    states.enabled.insert("DataMgr", false);
    states.visible.insert("HelpUpdate", true);
    // It is hidden first, so only the rule's visible entry can make it visible again at the end.
    bar->MenuItem("HelpMenu", "HelpUpdate")->setVisible(false);
    bar->ApplyMenuRule(states);

    QVERIFY(bar->Item("EditCopy")->isEnabled());
    QVERIFY(!bar->Item("DataMgr")->isEnabled());
    QVERIFY(!bar->Item("FileOpenOut")->isEnabled());  // auto-enable off, left alone
    QVERIFY(bar->Item("FileQuit")->isEnabled());      // auto-enable on, left alone
    // HelpUpdate is only in the visible map, so its enabled state comes from its auto-enable flag,
    // which is on.
    QVERIFY(bar->Item("HelpUpdate")->isEnabled());
    QVERIFY(bar->Item("HelpUpdate")->isVisible());
}

void MenuBarToolbarTest::toolbar_items_stand_in_their_fixed_positions()
{
    struct Row
    {
        const char *name;
        const char *caption;
        char kind;  // b button, s separator, f flexible space
        bool enabled;
    };
    // The array is sized by ItemCount and the loop reads one row per position, so adding a toolbar
    // item means adding its row here in its place.
    const Row rows[MainToolbar::ItemCount] = {
        {"NewButton", "New", 'b', true},          {"OpenButton", "Open", 'b', true},
        {"SaveButton", "Save", 'b', true},        {"ToolItem10", "Untitled", 's', true},
        {"CopyButton", "Copy", 'b', false},       {"PasteButton", "Paste", 'b', true},
        {"ToolItem15", "Untitled", 's', true},    {"PrintButton", "Print", 'b', false},
        {"ToolItem17", "Untitled", 's', true},    {"GlossaryButton", "Glossary", 'b', true},
        {"ToolItem4", "Stat Guide", 'b', true},   {"HelpButton", "Help", 'b', true},
        {"ToolItem3", "Untitled", 's', true},     {"ExampleButton", "Example Data", 'b', true},
        {"ToolItem2", "Untitled", 's', true},     {"WebButton", "Veltrona", 'b', true},
        {"ToolItem1", "Untitled", 'f', true},     {"RunButton", "Calculate", 'b', false},
    };
    MainToolbar toolbar;
    QCOMPARE(toolbar.actions().size(), MainToolbar::ItemCount);
    for (int i = 0; i < MainToolbar::ItemCount; ++i) {
        QAction *item = toolbar.Item(i);
        QVERIFY(item);
        QCOMPARE(toolbar.actions().at(i), item);
        QCOMPARE(item->objectName(), QString::fromLatin1(rows[i].name));
        QCOMPARE(item->text(), QString::fromLatin1(rows[i].caption));
        QCOMPARE(item->isSeparator(), rows[i].kind == 's');
        QCOMPARE(MainToolbar::IsFlexibleSpace(item), rows[i].kind == 'f');
        QCOMPARE(item->isEnabled(), rows[i].enabled);
        // Only position 10, the Stat Guide button, has a help tag, and every other item must
        // compare equal to a default QString.
        QCOMPARE(MainToolbar::HelpTag(item),
                 i == 10 ? QStringLiteral("Output Interpretation Guide") : QString());
    }
    QCOMPARE(toolbar.StatGuideButton, toolbar.Item(10));
    QCOMPARE(toolbar.RunButton, toolbar.Item(17));
    // Index 18 is past the last of the 18 rows, and Item must return null there.
    QVERIFY(!toolbar.Item(18));

    // The flexible space pushes Calculate to the right end.
    toolbar.resize(900, toolbar.sizeHint().height());
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
    QWidget *run = toolbar.widgetForAction(toolbar.RunButton);
    QWidget *web = toolbar.widgetForAction(toolbar.WebButton);
    QVERIFY(run && web);
    QWidget *space = toolbar.widgetForAction(toolbar.SpaceBeforeCalculate);
    // Calculate's right edge must lie within 10 pixels of the toolbar's right edge, and the space
    // must be over 100 pixels wide, so it stretched rather than keeping a small fixed size.
    QVERIFY(run->geometry().right() > toolbar.width() - 10);
    QVERIFY(space->width() > 100);
    QVERIFY(space->geometry().left() > web->geometry().right());
    QVERIFY(space->geometry().right() < run->geometry().left());
}

void MenuBarToolbarTest::toolbar_separators_and_space_answer_no_click()
{
    MainToolbar toolbar;
    QList<QAction *> clicked;
    // Action is emitted with the action whose widget was clicked, and the list collects each
    // emission in order.
    connect(&toolbar, &MainToolbar::Action, this, [&](QAction *item) { clicked << item; });
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));

    QTest::mouseClick(toolbar.widgetForAction(toolbar.ExampleButton), Qt::LeftButton);
    QCOMPARE(clicked, QList<QAction *>({toolbar.ExampleButton}));
    clicked.clear();
    // The flexible space and the disabled Calculate button are both clicked, and neither may emit
    // Action, so the list stays empty.
    QTest::mouseClick(toolbar.widgetForAction(toolbar.SpaceBeforeCalculate), Qt::LeftButton);
    QTest::mouseClick(toolbar.widgetForAction(toolbar.RunButton), Qt::LeftButton);  // disabled
    QVERIFY(clicked.isEmpty());
}

// The moc include after this line is needed because the Q_OBJECT class is declared in this source
// file.
VELTRONA_GUI_TEST_MAIN(MenuBarToolbarTest)
#include "MenuBarToolbarTest.moc"
