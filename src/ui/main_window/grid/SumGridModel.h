#pragma once

#include "grid/GridCells.h"

#include <QAbstractTableModel>

namespace veltrona {

// The table model of the data-entry grid: a thin view over the cell store.
// It holds no cell of its own; the store tells it when cells change, in bulk
// where the writer grouped its changes.
//
// setData is the user's typing only: it writes the cell and applies the
// typing rule (DataEntered, toolbar). Code that fills the grid writes to the
// GridCells store directly and never reaches the typing rule.
class SumGridModel : public QAbstractTableModel, private GridObserver
{
    Q_OBJECT
public:
    explicit SumGridModel(GridCells &cells, QObject *parent = nullptr);
    ~SumGridModel() override;

    GridCells &Cells() const { return cells_; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The user typed `text` into cell (row, column).
    void ApplyTyping(int row, int column, const QString &text);

private:
    void GridAboutToReset() override;
    void GridReset() override;
    void GridCellsChanged(int topRow, int leftColumn, int bottomRow, int rightColumn) override;

    GridCells &cells_;
};

}  // namespace veltrona
