#pragma once

#include "decision_tools/DecisionToolTable.h"
#include "decision_tools/DecisionToolWindow.h"

#include <QRect>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

// The Decision Tools tab's controls as the decision tools' window: the
// layouts applied to the labels, fields, button and grid, the grid built from
// a plan, and the texts a run writes.

namespace veltrona {

// The controls of the main window that the decision tools use.
struct DecisionToolControls
{
    QTabWidget *tabView = nullptr;
    std::array<QLineEdit *, DecisionToolFieldCount> fields{};  // ToolTxt1
    std::array<QLabel *, DecisionToolFieldCount> labels{};     // ToolLab1; 0 is the tab's title
    QPushButton *button = nullptr;                              // Command1
    QTableWidget *grid = nullptr;                               // ToolGrid1
    QPlainTextEdit *display = nullptr;                          // ToolOut1
    QLabel *summary = nullptr;                                  // ToolOut2
    QLabel *status = nullptr;                                   // Status1
    QAction *calculate = nullptr;                               // the toolbar's Calculate
    // Places in the window's content coordinates, where the layouts are drawn.
    std::function<QRect(const QWidget *)> contentRect;
    std::function<void(QWidget *, const QRect &)> setContentRect;
};

class DecisionToolsPage final : public DecisionToolWindow
{
public:
    explicit DecisionToolsPage(DecisionToolControls controls);

    // LayoutDecisionTool: the common reset, then the part of tool; both
    // result texts emptied and the focus in the first field.
    void Layout(int tool);
    // A field or the grid changed: there is data, and Calculate can be
    // pressed.
    void NoteInput();

    // DecisionToolWindow
    QString FieldText(int index) const override;
    void SetFieldText(int index, const QString &text) override;
    bool FieldEnabled(int index) const override;
    void SetFieldEnabled(int index, bool enabled) override;
    void SetLabelText(int index, const QString &text) override;
    void ShowMessage(const QString &text) override;
    DecisionGridRoom GridRoom() const override;
    void BuildGrid(const DecisionGridPlan &plan) override;
    bool GridShown() const override;
    QString GridCell(int row, int column) const override;
    void SetGridCell(int row, int column, const QString &text) override;
    void SetOutputText(const QString &text) override;
    void SetDisplayText(const QString &text) override;
    void SetSummaryText(const QString &text) override;
    void SetSummaryVisible(bool visible) override;
    void SetStatusText(const QString &text) override;

private:
    void ResetControls();
    void Resize(QWidget *control, int width, int height);
    void Place(QWidget *control, const QRect &place);

    DecisionToolControls c_;
};

}  // namespace veltrona
