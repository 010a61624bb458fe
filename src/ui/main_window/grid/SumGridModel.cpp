/*
 * Adapts the GridCells store to Qt's table-model interface: data and flags read the store on every
 * call, and setData routes edits through ApplyTyping. The constructor registers the model as the
 * store's observer, so resets and changed cell ranges that the store reports become
 * beginResetModel/endResetModel and dataChanged for the attached views. The destructor unregisters
 * only while the store still points at this model, which leaves any other observer in place.
 */
#include "ui/main_window/grid/SumGridModel.h"

#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/EntryRules.h"
#include "ui/main_window/grid/SumGridDelegate.h"

namespace veltrona {

SumGridModel::SumGridModel(GridCells &cells, QObject *parent)
    : QAbstractTableModel(parent)
    , cells_(cells)
{
    cells_.SetObserver(this);
}

SumGridModel::~SumGridModel()
{
    if (cells_.Observer() == this)
        cells_.SetObserver(nullptr);
}

int SumGridModel::rowCount(const QModelIndex &parent) const
{
    // Children of a valid index have no rows or columns, so the grid stays a flat table.
    return parent.isValid() ? 0 : cells_.RowCount();
}

int SumGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cells_.ColumnCount();
}

QVariant SumGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cells_.Text(index.row(), index.column());
    case Qt::ToolTipRole:
        // The whole value; the grid shows it where the cell is too narrow.
        return cells_.Text(index.row(), index.column()).trimmed();
    case Qt::TextAlignmentRole: {
        const Qt::Alignment horizontal =
            cells_.Alignment(index.column()) == ColumnAlignment::Left ? Qt::AlignLeft : Qt::AlignRight;
        // A Left column gives AlignLeft|AlignVCenter, and every other ColumnAlignment value
        // right-aligns.
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

Qt::ItemFlags SumGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Cells the store reports as not editable stay selectable but open no editor.
    if (cells_.IsEditable(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool SumGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    ApplyTyping(index.row(), index.column(), value.toString());
    // Returns true even when ApplyTyping changed nothing, for example when the text was the same
    // or the cell lies outside the store.
    return true;
}

void SumGridModel::ApplyTyping(int row, int column, const QString &typed)
{
    const QString text = CellTextWithoutBreaks(typed);
    // The comparison uses the cleaned text, so typing "a<tab>b" over a stored "a b" is a no-op and
    // the typing rule does not run.
    if (!cells_.Contains(row, column) || cells_.Text(row, column) == text)
        return;
    cells_.SetText(row, column, text);
    // The typing rule runs only after the store already holds the new text.
    ApplyTypedCellText(cells_, row, column, CurrentSetupView());
}

void SumGridModel::GridAboutToReset()
{
    // The store calls this before it replaces its cells and calls GridReset after, so views drop
    // stale indexes in between.
    beginResetModel();
}

void SumGridModel::GridReset()
{
    endResetModel();
}

void SumGridModel::GridCellsChanged(int topRow, int leftColumn, int bottomRow, int rightColumn)
{
    // One dataChanged covers the whole rectangle from the top-left corner to the bottom-right
    // corner.
    emit dataChanged(index(topRow, leftColumn), index(bottomRow, rightColumn));
}

}  // namespace veltrona
