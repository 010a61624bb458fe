/*
 * Builds the main window's toolbar from a fixed table with one row per item, in display order. The
 * constructor walks the table and makes a separator, an expanding spacer widget or a
 * text-under-icon button for each row. It stores each resulting action in both the member the row
 * names and items_, then sets the action's name, enabled state, caption and help tag. Triggered
 * items are re-emitted through Action, and the static readers return the dynamic properties the
 * constructor attached.
 */
#include "ui/main_window/MainToolbar.h"

#include "base/ResourcePictures.h"

#include <QAction>
#include <QPixmap>
#include <QSizePolicy>
#include <QWidget>

namespace veltrona {

namespace {

enum class ToolKind { Button, Separator, FlexibleSpace };

struct ToolRow
{
    // A pointer to member lets the loop fill the named field for every row without per-row code.
    QAction *MainToolbar::*member;
    const char *name;
    ToolKind kind;
    const char *caption;
    const char *helpTag;
    // nullptr for separators and the spacer; a getter that returns nullptr also leaves the button
    // without an icon.
    const QPixmap *(*icon)();
    bool enabled;
};

constexpr ToolKind Button = ToolKind::Button;
constexpr ToolKind Separator = ToolKind::Separator;

// A row's position here is its Item(n) index: for example, row 4 becomes CopyButton, which is
// Item(4) and starts disabled.
const ToolRow ToolItems[MainToolbar::ItemCount] = {
    {&MainToolbar::NewButton, "NewButton", Button, "New", "", Clear32Picture, true},
    {&MainToolbar::OpenButton, "OpenButton", Button, "Open", "", Open32Picture, true},
    {&MainToolbar::SaveButton, "SaveButton", Button, "Save", "", Save32Picture, true},
    {&MainToolbar::SeparatorBeforeCopy, "ToolItem10", Separator, "Untitled", "", nullptr, true},
    {&MainToolbar::CopyButton, "CopyButton", Button, "Copy", "", Copy32Picture, false},
    {&MainToolbar::PasteButton, "PasteButton", Button, "Paste", "", Paste32Picture, true},
    {&MainToolbar::SeparatorBeforePrint, "ToolItem15", Separator, "Untitled", "", nullptr, true},
    {&MainToolbar::PrintButton, "PrintButton", Button, "Print", "", Printer32Picture, false},
    {&MainToolbar::SeparatorBeforeGlossary, "ToolItem17", Separator, "Untitled", "", nullptr, true},
    {&MainToolbar::GlossaryButton, "GlossaryButton", Button, "Glossary", "", Glossary32Picture, true},
    {&MainToolbar::StatGuideButton, "ToolItem4", Button, "Stat Guide", "Output Interpretation Guide", StatInfoPicture, true},
    {&MainToolbar::HelpButton, "HelpButton", Button, "Help", "", Help32Picture, true},
    {&MainToolbar::SeparatorBeforeExample, "ToolItem3", Separator, "Untitled", "", nullptr, true},
    {&MainToolbar::ExampleButton, "ExampleButton", Button, "Example Data", "", Logo232Picture, true},
    {&MainToolbar::SeparatorBeforeWeb, "ToolItem2", Separator, "Untitled", "", nullptr, true},
    {&MainToolbar::WebButton, "WebButton", Button, "Veltrona", "", GlobePicture, true},
    {&MainToolbar::SpaceBeforeCalculate, "ToolItem1", ToolKind::FlexibleSpace, "Untitled", "", nullptr, true},
    {&MainToolbar::RunButton, "RunButton", Button, "Calculate", "", Go32Picture, false},
};

// These are stored on each action, so the static readers need no toolbar instance.
const char HelpTagProperty[] = "veltronaHelpTag";
const char FlexibleSpaceProperty[] = "veltronaFlexibleSpace";

}  // namespace

MainToolbar::MainToolbar(QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar21"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    for (const ToolRow &row : ToolItems) {
        QAction *item = nullptr;
        switch (row.kind) {
        case ToolKind::Separator:
            item = addSeparator();
            break;
        case ToolKind::FlexibleSpace: {
            // Takes the free width, so the items after it stand at the right end.
            auto *space = new QWidget(this);
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            item = addWidget(space);
            item->setProperty(FlexibleSpaceProperty, true);
            break;
        }
        case ToolKind::Button:
            item = addAction(QString());
            break;
        }
        // For row 0 this sets NewButton to the action just built.
        this->*row.member = item;
        item->setObjectName(QString::fromLatin1(row.name));
        item->setEnabled(row.enabled);
        item->setText(QString::fromUtf8(row.caption));
        // Every item carries the property, as an empty string when the row has no tag, so HelpTag
        // returns text only for StatGuideButton.
        item->setProperty(HelpTagProperty, QString::fromUtf8(row.helpTag));
        if (row.kind == ToolKind::Button) {
            // An action without its own tip shows its caption; only items
            // with a help tag get a tip of their own.
            if (*row.helpTag)
                item->setToolTip(QString::fromUtf8(row.helpTag));
            if (row.icon) {
                if (const QPixmap *picture = row.icon())
                    item->setIcon(QIcon(*picture));
            }
        }
        // The append follows table order, which keeps items_ indices equal to table positions.
        items_.append(item);
    }

    connect(this, &QToolBar::actionTriggered, this, [this](QAction *item) { Q_EMIT Action(item); });
}

QAction *MainToolbar::Item(int index) const
{
    // Item(-1) and Item(18) both give nullptr.
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QString MainToolbar::HelpTag(const QAction *item)
{
    // An action built elsewhere lacks the property, and the invalid QVariant converts to an empty
    // string here and to false below.
    return item->property(HelpTagProperty).toString();
}

bool MainToolbar::IsFlexibleSpace(const QAction *item)
{
    return item->property(FlexibleSpaceProperty).toBool();
}

}  // namespace veltrona
