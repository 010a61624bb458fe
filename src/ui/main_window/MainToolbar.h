#pragma once

#include <QToolBar>

class QAction;

namespace veltrona {

// The main window's toolbar: eighteen items in a fixed order. Other code
// enables and disables items by position (Item(n)), so the order is part of
// the interface; a click is reported by Action with the clicked item, whose
// objectName is the item's name. The bar itself is "Toolbar2" in the design.
class MainToolbar : public QToolBar
{
    Q_OBJECT
public:
    static constexpr int ItemCount = 18;

    explicit MainToolbar(QWidget *parent = nullptr);

    // The item at a position, 0 to 17; nullptr outside that range.
    QAction *Item(int index) const;
    // The tip shown when the pointer rests on an item (empty for most).
    static QString HelpTag(const QAction *item);
    // The item's kind as built.
    static bool IsFlexibleSpace(const QAction *item);

    QAction *NewButton = nullptr;       // 0
    QAction *OpenButton = nullptr;      // 1
    QAction *SaveButton = nullptr;      // 2
    QAction *SeparatorBeforeCopy = nullptr;      // 3 separator
    QAction *CopyButton = nullptr;      // 4
    QAction *PasteButton = nullptr;     // 5
    QAction *SeparatorBeforePrint = nullptr;      // 6 separator
    QAction *PrintButton = nullptr;     // 7
    QAction *SeparatorBeforeGlossary = nullptr;      // 8 separator
    QAction *GlossaryButton = nullptr;  // 9
    QAction *StatGuideButton = nullptr;       // 10 "Stat Guide"
    QAction *HelpButton = nullptr;      // 11
    QAction *SeparatorBeforeExample = nullptr;       // 12 separator
    QAction *ExampleButton = nullptr;   // 13
    QAction *SeparatorBeforeWeb = nullptr;       // 14 separator
    QAction *WebButton = nullptr;       // 15
    QAction *SpaceBeforeCalculate = nullptr;       // 16 flexible space
    QAction *RunButton = nullptr;       // 17

Q_SIGNALS:
    // A button was clicked.
    void Action(QAction *item);

private:
    QList<QAction *> items_;
};

}  // namespace veltrona
