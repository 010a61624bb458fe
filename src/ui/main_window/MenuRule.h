#pragma once

#include <QHash>
#include <QString>

// The one rule that decides which menu commands are available. It is a pure
// function of what the user is looking at and of the program's state, so it
// can be checked without a window; the menu bar applies its answer before a
// menu opens and before a menu shortcut acts.

namespace veltrona {

struct MenuRuleInput
{
    int page = 0;                  // TabView page shown: 0, 1 or 2
    bool dataEntered = false;      // DataEntered
    bool rawDataLayout = false;    // RawDataLayout
    int currentProcedure = 0;      // CurrentProcedure
    int outputLogCount = 0;        // entries in the output log
    int outputSelectionLength = 0; // characters selected in Output
    bool clipboardHasText = false; // the clipboard holds text
};

struct MenuRuleResult
{
    // Items whose enabled state the rule sets, by item name. An item that is
    // not listed keeps the state its auto-enable flag gives it.
    QHash<QString, bool> enabled;
    // Items the rule makes visible or hidden, by item name.
    QHash<QString, bool> visible;
};

MenuRuleResult MenuItemStates(const MenuRuleInput &input);

}  // namespace veltrona
