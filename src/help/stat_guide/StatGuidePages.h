#pragma once

#include <QString>

#include <array>
#include <optional>

// The Stat Guide's 27 pages and the ways that lead to each: the page's
// picture file, its item in the window's popup, the procedure or decision
// tool whose page it is and the output-log title of that procedure's or
// tool's entries. Also the arithmetic of the guide's scrolling.

namespace veltrona {

inline constexpr int StatGuidePageCount = 27;
inline constexpr int StatGuideLastPage = StatGuidePageCount - 1;
inline constexpr int NoStatGuideLink = -1;

struct StatGuidePage
{
    const char16_t *pictureFile;
    int popupItem;      // NoStatGuideLink for the two continuation pages
    int procedure;      // ProcedureId, or NoStatGuideLink
    int tool;           // DecisionToolId, or NoStatGuideLink
    const char16_t *title;  // popup item text and log title; empty on the continuation pages
};

// In page order. Pages 16 and 18 continue the OLS and Logistic pages and
// are reached only by stepping; page 21 shows "SB22.png" and page 22
// "SB21.png".
inline constexpr std::array<StatGuidePage, StatGuidePageCount> StatGuidePages = {{
    {u"SB0a.png", 0, 20, NoStatGuideLink, u"Frequencies"},
    {u"SB1.png", 1, 0, NoStatGuideLink, u"Descriptives"},
    {u"SB2.png", 2, 1, NoStatGuideLink, u"Weighted Mean"},
    {u"SB3.png", 3, 2, NoStatGuideLink, u"Standardized Score"},
    {u"SB4.png", 4, 3, NoStatGuideLink, u"Mean CI"},
    {u"SB5.png", 5, 4, NoStatGuideLink, u"Proportion CI"},
    {u"SB6.png", 6, 5, NoStatGuideLink, u"Accuracy"},
    {u"SB7.png", 7, 6, NoStatGuideLink, u"Goodness of Fit"},
    {u"SB8.png", 8, 7, NoStatGuideLink, u"Chi-Square"},
    {u"SB9.png", 9, 8, NoStatGuideLink, u"z-test 1-Sample"},
    {u"SB10.png", 10, 9, NoStatGuideLink, u"z-test 2-Sample"},
    {u"SB11.png", 11, 10, NoStatGuideLink, u"t-test 1-Sample"},
    {u"SB12.png", 12, 11, NoStatGuideLink, u"t-test 2-Sample"},
    {u"SB13.png", 13, 12, NoStatGuideLink, u"ANOVA"},
    {u"SB14.png", 14, 13, NoStatGuideLink, u"Correlation"},
    {u"SB15.png", 15, 14, NoStatGuideLink, u"OLS"},
    {u"SB16.png", NoStatGuideLink, NoStatGuideLink, NoStatGuideLink, u""},
    {u"SB17.png", 16, 15, NoStatGuideLink, u"Logistic"},
    {u"SB18.png", NoStatGuideLink, NoStatGuideLink, NoStatGuideLink, u""},
    {u"SB19.png", 17, 16, NoStatGuideLink, u"z-Distribution"},
    {u"SB20.png", 18, 17, NoStatGuideLink, u"t-Distribution"},
    {u"SB22.png", 19, 18, NoStatGuideLink, u"F-Distribution"},
    {u"SB21.png", 20, 19, NoStatGuideLink, u"Chi-Square Distribution"},
    {u"DM1.png", 21, NoStatGuideLink, 0, u"Decision Table"},
    {u"DM2.png", 22, NoStatGuideLink, 1, u"Queuing"},
    {u"DM3.png", 23, NoStatGuideLink, 2, u"Constant Dollars"},
    {u"DM4.png", 24, NoStatGuideLink, 3, u"Price Elasticity"},
}};

inline constexpr int StatGuidePopupItemCount = 25;

// The popup's item texts, by index.
std::array<QString, StatGuidePopupItemCount> StatGuidePopupItems();
QString StatGuidePictureFile(int page);  // empty outside 0 to 26

// The three maps. A procedure or tool without a page gives page 0, as does
// any number outside the known ids; a popup index outside 0 to 24 gives none.
int StatGuidePageOfProcedure(int procedure);
int StatGuidePageOfTool(int tool);
std::optional<int> StatGuidePageOfPopupItem(int item);
// The popup item that names a page: its own, or for a continuation page the
// item of the page it continues; none outside 0 to 26.
std::optional<int> StatGuidePopupItemOfPage(int page);

// The page of an output-log title: the whole title, compared in any letter
// case with the 25 titles of the table. Anything else (an error entry's
// "... - Error", a title the user gave, the empty text) finds no page.
std::optional<int> StatGuidePageOfLogTitle(const QString &title);

// What the main window shows when the guide opens.
struct StatGuideOpening
{
    int tab = 0;          // TabPage
    int procedure = 0;    // CurrentProcedure
    int tool = 0;         // CurrentDecisionTool
    QString logTitle;     // the selected log entry's title, empty when none
};

// The first page: the selected procedure's on Statistical Tools, the
// selected tool's on Decision Tools, the selected log entry's on the Output
// Viewer; none when that title names no page (or for an unknown tab).
std::optional<int> StatGuideOpeningPage(const StatGuideOpening &opening);

// Which page buttons a page leaves enabled.
struct StatGuideButtons
{
    bool back = true;
    bool forward = true;
    bool operator==(const StatGuideButtons &) const = default;
};
StatGuideButtons StatGuideButtonsFor(int page);

// Scrolling. Offsets are the page's vertical drawing offset in pixels,
// negative when the page is drawn above the canvas's top edge.
inline constexpr int StatGuideTopOffset = -4;       // opening, and the bar at 0
inline constexpr int StatGuideWheelLimit = -550;    // the lowest the wheel goes
inline constexpr int StatGuideBarLine = 8;          // pixels per bar line
inline constexpr int StatGuideBarMaximum = 70;
inline constexpr int StatGuideBarPageStep = 20;

// The offset of scroll-bar value v: -4 at 0, else -8 x v.
int StatGuideBarOffset(int value);
// The offset after a wheel turn of d notches (positive scrolls down):
// offset - 3 x d, within -550 to -4.
int StatGuideWheelOffset(int offset, int notches);
// The bar line that holds an offset, for the bar to follow the wheel.
int StatGuideBarValueOfOffset(int offset);
// The bar's value after an arrow key: one line up or down within 0 to 70.
int StatGuideArrowBarValue(int value, bool down);

}  // namespace veltrona
