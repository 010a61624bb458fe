#pragma once

#include <QHash>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class QAction;
class QMenu;

namespace veltrona {

struct MenuRuleInput;
struct MenuRuleResult;

// A menu command handler: returns true when it has handled the command.
using MenuHandler = std::function<bool()>;

// The program's one menu bar: seven menus built once, never changed in
// structure. Items are found by name (their objectName); commands reach the
// handlers registered under the item's name. Its objectName is "MenuBar1"; the
// menu builders are Untitled0 to Untitled8 in the design.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    MainMenuBar();
    ~MainMenuBar() override;

    // The seven menu builders, in the order the constructor calls them:
    // File, Edit, View, Data, Calculate, Documentation, Help.
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu();
    void BuildDataMenu();
    void BuildCalculateMenu();
    void BuildDocumentationMenu();
    void BuildHelpMenu();

    // A menu of the bar by its name ("FileMenu" ...), or nullptr.
    QMenu *Menu(const QString &menuName) const;
    // An item of a menu, found menu first, then item; nullptr when missing.
    QAction *MenuItem(const QString &menuName, const QString &itemName) const;
    // Any item of the bar by its exact name, menus included (a menu is
    // returned as its menuAction()); nullptr when the bar has none.
    QAction *Item(const QString &itemName) const;
    // Every item of the bar, separators included, menus excluded.
    QList<QAction *> AllItems() const;
    // The auto-enable flag given to an item when it was built.
    static bool AutoEnable(const QAction *item);

    // Registers a handler under an item name. A window registers its own
    // (owner = the window; dropped when the window goes); the application
    // registers with owner nullptr. Names match without regard to letter case.
    void AddMenuHandler(QObject *owner, const QString &itemName, MenuHandler handler);
    // Runs the command of an item as a choice of the user would: the window
    // handlers first, then the application's while none reported the command
    // as handled. Returns whether a handler reported it handled.
    bool RunMenuCommand(const QString &itemName);
    // Whether any handler is registered under the name (letter case ignored).
    bool HasMenuHandler(const QString &itemName) const;

    // Starts each item from its automatic state, then applies the rule.
    void ApplyMenuRule(const MenuRuleResult &states);

private:
    // Sees every ShortcutOverride of the application.
    class ShortcutWatcher : public QObject
    {
    public:
        explicit ShortcutWatcher(MainMenuBar *bar) : QObject(bar), bar_(bar) {}
        bool eventFilter(QObject *watched, QEvent *event) override;

    private:
        MainMenuBar *bar_;
    };

    struct Registration
    {
        QPointer<QObject> owner;
        bool application = false;
        QString name;
        MenuHandler handler;
    };

    void BuildMenu(const char *menuName, const char *caption, int tableIndex);
    bool IsMenuShortcut(const QKeySequence &keys) const;

    QVector<Registration> registrations_;
    ShortcutWatcher *shortcutWatcher_ = nullptr;
};

// The one MenuBar1, built completely on the first call. The main window makes
// it its menu bar (QMainWindow::setMenuBar); the application object may ask
// for it at start-up, before any window exists.
MainMenuBar *MainMenuBarInstance();

// The menu-enabling rule applied to MenuBar1 with the current state: the page
// of the main window, the shared flags, the output log, the selection in
// Output and the clipboard. Runs before every menu opens and before a menu
// shortcut acts; the application object's menu-enabling event calls it too.
void EnableMenuItems();

// What the rule reads now, gathered from the main window and shared state.
MenuRuleInput CurrentMenuRuleInput();

}  // namespace veltrona
