#include "grid/OpenCellEdit.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>

namespace veltrona {

void CommitOpenCellEdit(QAbstractItemView *grid)
{
    if (!grid)
        return;
    // The grids open an editor only on their current cell; a change of the
    // current cell commits and closes it.
    const QModelIndex index = grid->currentIndex();
    QWidget *editor = index.isValid() ? grid->indexWidget(index) : nullptr;
    QAbstractItemDelegate *delegate = editor ? grid->itemDelegateForIndex(index) : nullptr;
    if (!delegate)
        return;
    Q_EMIT delegate->commitData(editor);
    Q_EMIT delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace veltrona
