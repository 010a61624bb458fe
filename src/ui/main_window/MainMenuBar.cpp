/*
 * Builds the application menu bar from static item tables, one per menu, and sends each item's
 * trigger to handlers registered under the item's name. Each item starts enabled or disabled by
 * its row's autoEnable flag. Before a menu opens, and before a modified key combination that
 * matches an item's shortcut is handled while the main window is open, EnableMenuItems runs. It
 * gathers the state of the main window, the shared state, the output log and the clipboard, passes
 * it to MenuItemStates and applies the result. Commands go first to handlers owned by live
 * windows, then to application-wide ones, and stop at the first that reports it handled the
 * command. The bar lives in the shell's window slot and is made again on demand after it is
 * destroyed.
 */
#include "ui/main_window/MainMenuBar.h"

#include "base/ShellWindows.h"

#include "ui/main_window/MenuRule.h"
#include "base/ResourcePictures.h"
#include "base/SharedState.h"
#include "output/OutputLog.h"
#include "ui/main_window/MainWindow.h"
#include "base/MakerWebPages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>

namespace veltrona {

namespace {

// Decides how BuildMenu makes an item. Separator rows become separators; Quit and ApplicationMenu
// set the Qt menu role that lets Qt move the item to the platform's application menu; Ordinary
// gets no role.
enum class ItemKind { Ordinary, Separator, Quit, ApplicationMenu };

// One menu item as BuildMenu makes it. The row's name becomes the action's objectName, the key by
// which handlers, the menu rule and the lookups find the item.
struct ItemRow
{
    const char *name;
    const char *caption;  // nullptr: the maker's site name
    ItemKind kind;
    const char *shortcut;  // nullptr: none
    // Called once per item while building; a null picture from it leaves the item without an icon.
    const QPixmap *(*icon)();
    // Gives the item's enabled state until the menu rule first runs, and again whenever the rule's
    // result does not name the item.
    bool autoEnable;
};

constexpr ItemKind Ord = ItemKind::Ordinary;
constexpr ItemKind Sep = ItemKind::Separator;

// The File menu.
const ItemRow FileItems[] = {
    {"FileNew", "New", Ord, "Ctrl+N", New16Picture, false},
    {"UntitledSeparator1", "-", Sep, nullptr, nullptr, true},
    {"FileOpenOut", "Open Output File", Ord, nullptr, nullptr, false},
    {"FileSaveOut", "Save Output as", Ord, nullptr, nullptr, false},
    {"UntitledSeparator3", "-", Sep, nullptr, nullptr, true},
    {"FileOpenSys", "Open Veltrona Data File", Ord, nullptr, nullptr, true},
    {"UntitledSeparator40", "-", Sep, nullptr, nullptr, true},
    {"FileImport1", "Import Tab Delimited Text File", Ord, nullptr, nullptr, true},
    {"FileImport2", "Import Comma Delimited Text File", Ord, nullptr, nullptr, true},
    {"UntitledSeparator8", "-", Sep, nullptr, nullptr, true},
    {"FileExport", "Export Tab Delimited Text File", Ord, nullptr, nullptr, false},
    {"FileExport2", "Export Comma Delimited Text File", Ord, nullptr, nullptr, true},
    {"UntitledSeparator4", "-", Sep, nullptr, nullptr, true},
    {"FilePrint", "Print Output", Ord, "Ctrl+P", Print16Picture, false},
    {"UntitledSeparator0", "-", Sep, nullptr, nullptr, true},
    {"FileQuit", "Quit", ItemKind::Quit, "Ctrl+Q", Cancel3Picture, true},
};

const ItemRow EditItems[] = {
    {"EditCut", "Cut", Ord, "Ctrl+X", Cut16Picture, false},
    {"EditCopy", "Copy", Ord, "Ctrl+C", Copy16Picture, false},
    {"EditPaste", "Paste", Ord, "Ctrl+V", Paste16Picture, true},
    {"EditClear", "Clear", Ord, "Ctrl+D", nullptr, true},
    {"UntitledSeparator", "-", Sep, nullptr, nullptr, true},
    {"EditSelectAll", "Select All", Ord, "Ctrl+A", nullptr, false},
};

const ItemRow ViewItems[] = {
    {"ViewStatisticalTools", "Statistical Tools", Ord, nullptr, nullptr, true},
    {"ViewDecisionToolsTab", "Decision Tools", Ord, nullptr, nullptr, true},
    {"ViewOutputViewer", "Output Viewer", Ord, nullptr, nullptr, true},
};

const ItemRow DataItems[] = {
    {"DataMgr", "Data Manager", Ord, nullptr, nullptr, true},
    {"UntitledItem01", "-", Sep, nullptr, nullptr, true},
    {"HelpExample", "Example Data", Ord, nullptr, nullptr, true},
    {"DataWeb", "Veltrona Data Files", Ord, nullptr, nullptr, true},
};

const ItemRow RunItems[] = {
    {"RunMenuProc", "Run Procedure", Ord, nullptr, nullptr, true},
};

const ItemRow DocumentationItems[] = {
    {"DocumentationUserManual", "User Manual (pdf)", Ord, nullptr, nullptr, true},
    {"DocumentationSt", "Student Workbook (pdf)", Ord, nullptr, nullptr, true},
};

const ItemRow HelpItems[] = {
    {"HelpHelp", "Help", Ord, "Ctrl+H", nullptr, true},
    {"GlossaryMenuOpen", "Statistics Glossary", Ord, nullptr, nullptr, true},
    {"HelpStatOutputInterpretationGuide", "Statistics Interpretation Guide", Ord, nullptr, nullptr, true},
    {"DocStatBook", "On Line Statistics Handbook", Ord, nullptr, nullptr, true},
    {"UntitledSeparator6", "-", Sep, nullptr, nullptr, true},
    {"HelpUpdate", "Check for Updates", Ord, nullptr, nullptr, true},
    {"HelpSupport", "Support Webpage", Ord, nullptr, nullptr, true},
    // Captioned with the domain name of the site it opens (see BuildMenu).
    {"HelpPelloraWeb", nullptr, Ord, nullptr, nullptr, true},
    {"UntitledSeparator2", "-", Sep, nullptr, nullptr, true},
    {"AppleAboutPellora", "About Veltrona", ItemKind::ApplicationMenu, nullptr, nullptr, true},
};

struct MenuTable
{
    const ItemRow *items;
    int count;
};

// Takes the item count from the array's type, so adding a row to a table needs no count kept by
// hand.
template <int N>
constexpr MenuTable Table(const ItemRow (&items)[N])
{
    return {items, N};
}

// Indexed by the tableIndex each BuildXMenu method passes (File 0 to Help 6), so reordering these
// entries changes which items land in which menu.
const MenuTable Menus[] = {
    Table(FileItems), Table(EditItems), Table(ViewItems), Table(DataItems),
    Table(RunItems), Table(DocumentationItems), Table(HelpItems),
};

// Dynamic property that carries each row's autoEnable flag on its action, for AutoEnable to read
// back.
const char AutoEnableProperty[] = "veltronaAutoEnable";

// The QPointer goes null when the bar is destroyed, which lets MainMenuBarInstance make a new one.
QPointer<QMenuBar> &Instance()
{
    return ShellWindows().menuBar;
}

}  // namespace

MainMenuBar::MainMenuBar()
    : QMenuBar(nullptr)
{
    setObjectName(QStringLiteral("MenuBar1"));
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    BuildDataMenu();
    BuildCalculateMenu();
    BuildDocumentationMenu();
    BuildHelpMenu();
    // Shortcuts must meet the same rule as a menu that opens: the rule runs
    // when a key combination of one of the items is about to be matched.
    shortcutWatcher_ = new ShortcutWatcher(this);
    qApp->installEventFilter(shortcutWatcher_);
}

MainMenuBar::~MainMenuBar()
{
    // qApp is null once the application object is gone; the filter is removed only while it still
    // exists.
    if (qApp)
        qApp->removeEventFilter(shortcutWatcher_);
}

void MainMenuBar::BuildFileMenu() { BuildMenu("FileMenu", "&File", 0); }
void MainMenuBar::BuildEditMenu() { BuildMenu("EditMenu", "&Edit", 1); }
void MainMenuBar::BuildViewMenu() { BuildMenu("ViewMenu", "&View", 2); }
void MainMenuBar::BuildDataMenu() { BuildMenu("DataMenu", "&Data", 3); }
void MainMenuBar::BuildCalculateMenu() { BuildMenu("RunMenu", "&Calculate", 4); }
void MainMenuBar::BuildDocumentationMenu() { BuildMenu("DocumentationMenu", "D&ocumentation", 5); }
void MainMenuBar::BuildHelpMenu() { BuildMenu("HelpMenu", "&Help", 6); }

void MainMenuBar::BuildMenu(const char *menuName, const char *caption, int tableIndex)
{
    auto *menu = new QMenu(QString::fromUtf8(caption), this);
    menu->setObjectName(QString::fromLatin1(menuName));
    // Menu() finds a menu by its menuAction's objectName, so this name is what lets the loop below
    // and every later lookup reach it.
    menu->menuAction()->setObjectName(QString::fromLatin1(menuName));
    addMenu(menu);
    // Every menu brings its items up to date with the menu rule just before it opens.
    connect(menu, &QMenu::aboutToShow, this, [] { EnableMenuItems(); });

    const MenuTable &table = Menus[tableIndex];
    for (int i = 0; i < table.count; ++i) {
        const ItemRow &row = table.items[i];
        // A separator's "-" only says what the item is: a menu draws the
        // text of a separator as a section heading, so it gets none.
        QString caption;
        if (row.kind != ItemKind::Separator)
            caption = row.caption ? QString::fromUtf8(row.caption) : MakerSiteName();
        auto *item = new QAction(caption, menu);
        const QString name = QString::fromLatin1(row.name);
        item->setObjectName(name);
        item->setProperty(AutoEnableProperty, row.autoEnable);
        item->setEnabled(row.autoEnable);
        item->setVisible(true);
        if (row.kind == ItemKind::Separator) {
            item->setSeparator(true);
        } else {
            // A row without a shortcut gets an empty sequence, which IsMenuShortcut skips.
            item->setShortcut(row.shortcut ? QKeySequence(QString::fromLatin1(row.shortcut))
                                            : QKeySequence());
            if (row.kind == ItemKind::Quit)
                item->setMenuRole(QAction::QuitRole);
            else if (row.kind == ItemKind::ApplicationMenu)
                item->setMenuRole(QAction::AboutRole);
            else
                item->setMenuRole(QAction::NoRole);
            if (row.icon) {
                if (const QPixmap *picture = row.icon())
                    item->setIcon(QIcon(*picture));
            }
            // The item does nothing by itself: its name goes to RunMenuCommand, which runs only a
            // handler registered under that name, and the returned flag is dropped.
            connect(item, &QAction::triggered, this, [this, name] { RunMenuCommand(name); });
        }
        // This is the same menu made above, found again through its name.
        Menu(QString::fromLatin1(menuName))->addAction(item);
    }
}

QMenu *MainMenuBar::Menu(const QString &menuName) const
{
    // Searches only the bar's own actions, that is the menus' title actions; gives nullptr when no
    // menu has that name.
    for (QAction *action : actions()) {
        if (action->objectName() == menuName)
            return action->menu();
    }
    return nullptr;
}

QAction *MainMenuBar::MenuItem(const QString &menuName, const QString &itemName) const
{
    QMenu *menu = Menu(menuName);
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions()) {
        if (action->objectName() == itemName)
            return action;
    }
    return nullptr;
}

// Looks first at a menu's title action, then inside that menu, so a menu name such as FileMenu
// returns the menu's own action. The first match in menu order wins.
QAction *MainMenuBar::Item(const QString &itemName) const
{
    for (QAction *menuAction : actions()) {
        if (menuAction->objectName() == itemName)
            return menuAction;
        if (QMenu *menu = menuAction->menu()) {
            for (QAction *action : menu->actions()) {
                if (action->objectName() == itemName)
                    return action;
            }
        }
    }
    return nullptr;
}

// Collects every action of every menu, separators included, in menu order; the menus' title
// actions are left out.
QList<QAction *> MainMenuBar::AllItems() const
{
    QList<QAction *> items;
    for (QAction *menuAction : actions()) {
        if (QMenu *menu = menuAction->menu())
            items += menu->actions();
    }
    return items;
}

bool MainMenuBar::AutoEnable(const QAction *item)
{
    const QVariant flag = item->property(AutoEnableProperty);
    // An action without the property, one not made from the tables, counts as enabled by default.
    return !flag.isValid() || flag.toBool();
}

void MainMenuBar::AddMenuHandler(QObject *owner, const QString &itemName, MenuHandler handler)
{
    Registration registration;
    registration.owner = owner;
    // A null owner marks an application-wide handler, which is never dropped; a window's
    // registration lapses once its owner is destroyed. Registrations are appended, so a duplicate
    // name adds a second handler, tried after the first.
    registration.application = owner == nullptr;
    registration.name = itemName;
    registration.handler = std::move(handler);
    registrations_.append(std::move(registration));
}

bool MainMenuBar::HasMenuHandler(const QString &itemName) const
{
    for (const Registration &r : registrations_) {
        // Only live registrations count, and names match ignoring case, as RunMenuCommand matches
        // them.
        if ((r.application || r.owner) && r.name.compare(itemName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool MainMenuBar::RunMenuCommand(const QString &itemName)
{
    // Drop the registrations of windows that are gone.
    registrations_.removeIf([](const Registration &r) { return !r.application && !r.owner; });

    // Copy first: a handler may close a window and so change the list.
    const QVector<Registration> registrations = registrations_;
    // Window handlers get the first pass and application-wide ones the second, so a window can
    // take a command before the application default does.
    for (bool applicationPass : {false, true}) {
        for (const Registration &r : registrations) {
            if (r.application != applicationPass)
                continue;
            // Checked again for each handler, since one run earlier in this loop may have closed
            // this handler's window.
            if (!r.application && !r.owner)
                continue;
            if (r.name.compare(itemName, Qt::CaseInsensitive) != 0)
                continue;
            // A handler that returns false, or an empty one, lets the next matching registration
            // try; the first true ends the command.
            if (r.handler && r.handler())
                return true;
        }
    }
    // No live handler claimed the command, which includes the case where none is registered under
    // that name.
    return false;
}

void MainMenuBar::ApplyMenuRule(const MenuRuleResult &states)
{
    for (QAction *item : AllItems()) {
        if (item->isSeparator())
            continue;
        const QString name = item->objectName();
        const auto enabled = states.enabled.constFind(name);
        // A name the rule leaves out falls back to the row's flag. With no entry for FileNew, its
        // autoEnable false keeps it disabled, while EditPaste returns to enabled.
        item->setEnabled(enabled != states.enabled.constEnd() ? *enabled : AutoEnable(item));
        // Visibility changes only for names the rule lists; other items keep what they had.
        const auto visible = states.visible.constFind(name);
        if (visible != states.visible.constEnd())
            item->setVisible(*visible);
    }
}

bool MainMenuBar::IsMenuShortcut(const QKeySequence &keys) const
{
    for (QAction *item : AllItems()) {
        // Only a full match counts: Ctrl+P matches FilePrint, but an item with no shortcut never
        // matches.
        if (!item->shortcut().isEmpty() && item->shortcut().matches(keys) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

bool MainMenuBar::ShortcutWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // The shortcut map sends ShortcutOverride to the focus object before it
    // looks for a matching action, so bringing the items up to date here
    // decides whether the item's shortcut may act.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Plain keys are passed over, as every shortcut in the tables carries a modifier. The rule
        // reads the main window, so it runs only while that window is open.
        if (key->modifiers() != Qt::NoModifier && bar_->IsMenuShortcut(QKeySequence(key->keyCombination()))
            && MainWindowIsOpen())
            EnableMenuItems();
    }
    // The event always continues to its target; this filter only refreshes the items.
    return QObject::eventFilter(watched, event);
}

MainMenuBar *MainMenuBarInstance()
{
    QPointer<QMenuBar> &instance = Instance();
    // A bar is made on first use, and again after a previous bar was destroyed; the new bar has no
    // registrations from the old one.
    if (!instance)
        instance = new MainMenuBar;
    // The stored bar is taken to be a MainMenuBar, like the one made above.
    return static_cast<MainMenuBar *>(instance.data());
}

// Takes a snapshot of everything the menu rule decides on, read fresh at each call, with the main
// window reached through MainWindowInstance.
MenuRuleInput CurrentMenuRuleInput()
{
    MenuRuleInput in;
    MainWindow *window = MainWindowInstance();
    // QTabWidget gives -1 when it has no pages.
    in.page = window->TabView()->currentIndex();
    in.dataEntered = Shared().DataEntered;
    in.rawDataLayout = Shared().RawDataLayout;
    in.currentProcedure = Shared().CurrentProcedure;
    in.outputLogCount = LogState().OutputLogCount;
    const QTextCursor cursor = window->Output()->textCursor();
    // Gives 0 when nothing is selected; the direction of the selection does not matter, since
    // selectionEnd is never before selectionStart.
    in.outputSelectionLength = cursor.selectionEnd() - cursor.selectionStart();
    // Only text counts: a clipboard holding just a picture reads as having no text.
    in.clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
    return in;
}

void EnableMenuItems()
{
    // Runs from each menu about to open and from watched shortcuts; the rule sees the state as it
    // is at the moment of the call.
    MainMenuBarInstance()->ApplyMenuRule(MenuItemStates(CurrentMenuRuleInput()));
}

}  // namespace veltrona
