/*
 * Fills the help window with either the help topics or the glossary index, each described by a
 * HelpListKind, and toggles a search over the rows shown. LoadHelpList parses the file text into
 * rows, sorts them by title and dresses the window. ShowHelpList also resets the search state and
 * then shows and raises the window. SearchHelpList alternates between two actions: the first call
 * marks hits in the current rows, and the next reloads the whole list chosen by the window title
 * and clears the field. Either way, the rows are then sorted again by HelpSortKey.
 */
#include "help/help_window/HelpLists.h"

#include "base/ResourcePictures.h"
#include "base/ResourceTexts.h"
#include "help/help_window/HelpRecords.h"
#include "help/help_window/HelpSearch.h"
#include "help/help_window/HelpState.h"
#include "help/help_window/HelpWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace veltrona {

namespace {

// This must match the title in Glossary below, apart from letter case, because SearchHelpList
// compares the window title with it to choose which list to reload.
const QString GlossaryTitle = QStringLiteral("Statistics Glossary");

// What each list takes and how it dresses the window.
struct HelpListKind
{
    const QString &(*fileText)();
    const char *listHeading;
    const char *title;
    const char *fontName;
    bool countsDefinitions;
};

constexpr HelpListKind HelpTopics{HelpFileText, "Topic", "Veltrona Help", "system", false};
constexpr HelpListKind Glossary{GlossaryFileText, "Index", "Statistics Glossary", "courier", true};
constexpr int BodyTextSize = 14;

void LoadHelpList(const HelpListKind &kind)
{
    HelpWindow *window = HelpWindowInstance();
    QList<HelpRow> rows = ParseHelpRecords(kind.fileText());
    // Only the glossary records its row count, and the count label below reads it back; the topics
    // leave the label empty.
    if (kind.countsDefinitions)
        HelpParts().GlossaryCount = int(rows.size());
    SortHelpRows(rows, HelpListTitle);
    window->SetRows(rows);
    window->TopicList()->setHorizontalHeaderItem(HelpListTitle,
                                                 new QTableWidgetItem(QString::fromLatin1(kind.listHeading)));
    const QString title = QString::fromLatin1(kind.title);
    window->setWindowTitle(title);
    window->Heading()->setText(title);
    window->SetTextFonts(QString::fromLatin1(kind.fontName), BodyTextSize);
    window->CountLabel()->setText(kind.countsDefinitions
                                      ? QString::number(HelpParts().GlossaryCount) + QStringLiteral(" Definitions")
                                      : QString());
}

void ShowHelpList(const HelpListKind &kind, bool selectFirstRow)
{
    LoadHelpList(kind);
    HelpWindow *window = HelpWindowInstance();
    // The list is whole again, whatever an earlier window was showing when
    // it closed: the next Return searches, and the button offers a search.
    HelpParts().SearchActive = false;
    window->IconButton(HelpSearchIcon)->SetBackdrop(SearchPicture());
    window->ShowFirstRow(selectFirstRow);
    window->show();
    window->raise();
}

}  // namespace

void LoadHelpTopics()
{
    LoadHelpList(HelpTopics);
}

void LoadGlossaryIndex()
{
    LoadHelpList(Glossary);
}

void SearchHelpList()
{
    HelpWindow *window = HelpWindowInstance();
    HelpState &state = HelpParts();
    const QString key = HelpSearchKey(window->SearchField()->text());
    QList<HelpRow> rows;
    // False means this press searches; true means it restores the full list and ends the search.
    if (!state.SearchActive) {
        rows = window->Rows();
        MarkHelpSearchHits(rows, key);
        state.SearchActive = true;
    } else {
        // The window title records which list is shown.
        if (window->windowTitle().compare(GlossaryTitle, Qt::CaseInsensitive) == 0)
            LoadGlossaryIndex();
        else
            LoadHelpTopics();
        state.SearchActive = false;
        window->SearchField()->clear();
        rows = window->Rows();
    }
    SortHelpRows(rows, HelpSortKey);
    window->SetRows(rows);
    window->ShowFirstRow(true);
}

void ShowHelpTopics(bool selectFirstRow)
{
    ShowHelpList(HelpTopics, selectFirstRow);
}

void ShowGlossary()
{
    // The glossary opens without a row selected.
    ShowHelpList(Glossary, false);
}

}  // namespace veltrona
