/*
 * Links the Stat Guide pages to the ways of reaching them, and does the scrolling arithmetic.
 * Every lookup scans the StatGuidePages table in page order. A miss gives page 0 for procedures
 * and tools, and no page for popup items and log titles. Every scroll result is clamped so the
 * offset or bar value stays inside its range. StatGuideOpeningPage chooses which lookup to use
 * from the main window's tab.
 */
#include "help/stat_guide/StatGuidePages.h"

#include "base/SharedState.h"

#include <algorithm>

namespace veltrona {

namespace {

// The page whose entry satisfies match, if any.
template <class Match>
std::optional<int> FindPage(Match match)
{
    // The first entry that matches wins. Callers rule out NoStatGuideLink first, so the
    // continuation pages never match.
    for (int page = 0; page < StatGuidePageCount; ++page) {
        if (match(StatGuidePages[page]))
            return page;
    }
    return std::nullopt;
}

QString Text(const char16_t *text)
{
    return QString::fromUtf16(text);
}

}  // namespace

std::array<QString, StatGuidePopupItemCount> StatGuidePopupItems()
{
    std::array<QString, StatGuidePopupItemCount> items;
    for (const StatGuidePage &page : StatGuidePages) {
        // The continuation pages have no popup item, so they fill no slot; the other 25 entries
        // fill items 0 to 24, one each.
        if (page.popupItem != NoStatGuideLink)
            items[page.popupItem] = Text(page.title);
    }
    return items;
}

QString StatGuidePictureFile(int page)
{
    if (page < 0 || page > StatGuideLastPage)
        return {};
    return Text(StatGuidePages[page].pictureFile);
}

int StatGuidePageOfProcedure(int procedure)
{
    // Needed because the continuation pages hold NoStatGuideLink as their procedure. Without this
    // check, -1 would find page 16 instead of falling back to page 0.
    if (procedure == NoStatGuideLink)
        return 0;
    // For example, procedure 15 finds page 17 (Logistic), and procedure 20 finds page 0.
    return FindPage([procedure](const StatGuidePage &page) { return page.procedure == procedure; }).value_or(0);
}

int StatGuidePageOfTool(int tool)
{
    if (tool == NoStatGuideLink)
        return 0;
    return FindPage([tool](const StatGuidePage &page) { return page.tool == tool; }).value_or(0);
}

std::optional<int> StatGuidePageOfPopupItem(int item)
{
    if (item == NoStatGuideLink)
        return std::nullopt;
    return FindPage([item](const StatGuidePage &page) { return page.popupItem == item; });
}

std::optional<int> StatGuidePopupItemOfPage(int page)
{
    if (page < 0 || page > StatGuideLastPage)
        return std::nullopt;
    // A continuation page follows the page it continues.
    while (page > 0 && StatGuidePages[page].popupItem == NoStatGuideLink)
        --page;
    // Page 18 steps back to 17 and gives item 16; page 16 steps back to 15 and gives item 14. Page
    // 0 holds item 0, so the loop always stops on a linked page.
    return StatGuidePages[page].popupItem;
}

std::optional<int> StatGuidePageOfLogTitle(const QString &title)
{
    // The continuation pages have empty titles, so an empty title would otherwise match page 16.
    if (title.isEmpty())
        return std::nullopt;
    return FindPage([&title](const StatGuidePage &page) {
        return title.compare(Text(page.title), Qt::CaseInsensitive) == 0;
    });
}

std::optional<int> StatGuideOpeningPage(const StatGuideOpening &opening)
{
    switch (opening.tab) {
    case PageStatisticalTools:
        return StatGuidePageOfProcedure(opening.procedure);
    case PageDecisionTools:
        return StatGuidePageOfTool(opening.tool);
    case PageOutputViewer:
        return StatGuidePageOfLogTitle(opening.logTitle);
    default:
        return std::nullopt;
    }
}

StatGuideButtons StatGuideButtonsFor(int page)
{
    // Page 0 disables back, page 26 disables forward, and page 5 leaves both enabled.
    return {page != 0, page != StatGuideLastPage};
}

int StatGuideBarOffset(int value)
{
    // Value 0 gives -4, not 0; value 3 gives -24.
    return value == 0 ? StatGuideTopOffset : -StatGuideBarLine * value;
}

int StatGuideWheelOffset(int offset, int notches)
{
    // In 64 bits, so that no delta a device reports can overflow.
    const long long moved = static_cast<long long>(offset) - 3LL * notches;
    // Offset -4 with 2 notches gives -10. Offset -540 with 5 notches gives -555, which is clamped
    // to -550.
    return static_cast<int>(std::clamp<long long>(moved, StatGuideWheelLimit, StatGuideTopOffset));
}

int StatGuideBarValueOfOffset(int offset)
{
    // Integer division truncates: -10 gives 1, -4 gives 0 and -550 gives 68. A positive offset
    // comes out negative and is clamped to 0.
    return std::clamp(-offset / StatGuideBarLine, 0, StatGuideBarMaximum);
}

int StatGuideArrowBarValue(int value, bool down)
{
    // At 70, a down key keeps 70; at 0, an up key keeps 0.
    return std::clamp(value + (down ? 1 : -1), 0, StatGuideBarMaximum);
}

}  // namespace veltrona
