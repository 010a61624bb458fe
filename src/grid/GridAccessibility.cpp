/*
 * Supplies accessibility interfaces for item views and tab bars marked by MakeGridAccessible or
 * MakePageTabsAccessible. A factory installed with QAccessible::installFactory returns a
 * GridAccessible or PageTabsAccessible for a widget that carries the matching dynamic property.
 * Each parent makes its child interfaces on demand, registers them with QAccessible and keeps
 * their ids in a hash, so repeat queries return the same object. It deletes them when it is
 * destroyed; the grid also deletes them when the model's shape changes. The tab bar also reports
 * selection changes whenever its current tab moves.
 */
#include "grid/GridAccessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTabBar>

namespace veltrona {

namespace {

// These are dynamic property names set on the marked widgets. The factory answers only for widgets
// that carry them, so other views and tab bars keep the interfaces Qt gives them.
const char *const GridProperty = "veltronaAccessibleGrid";
const char *const TabsProperty = "veltronaAccessibleTabs";

// Maps only the top-left corner to the screen and keeps the size, giving the screen rectangle the
// accessibility API works in.
QRect GlobalRect(const QWidget *widget, const QRect &local)
{
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

// One cell of a grid, for as long as its model index lives.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // A persistent index follows its cell when the model moves rows or columns, and turns invalid
    // when the cell is removed.
    GridCellAccessible(QAbstractItemView *view, const QModelIndex &index) : view_(view), index_(index) {}

    // Invalid once the view is destroyed or the cell removed; the methods below then return empty
    // values.
    bool isValid() const override { return view_ && index_.isValid(); }
    // No QObject stands behind a cell, so its parent table has to register the interface and
    // delete it explicitly.
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name:
        case QAccessible::Value:
            // Name and Value both give the shown text without its surrounding blanks.
            return index_.data(Qt::DisplayRole).toString().trimmed();
        case QAccessible::Description:
            return index_.data(Qt::ToolTipRole).toString();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // visualRect is in viewport coordinates, so the viewport, not the view, maps it to the
        // screen.
        return GlobalRect(view_->viewport(), view_->visualRect(index_));
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const Qt::ItemFlags flags = index_.flags();
        s.selectable = (flags & Qt::ItemIsSelectable) != 0;
        // A cell can take focus exactly when it can be selected.
        s.focusable = s.selectable;
        s.editable = (flags & Qt::ItemIsEditable) != 0;
        s.selected = isSelected();
        // The persistent index is converted so it can be compared with the view's current index.
        s.focused = view_->currentIndex() == QModelIndex(index_);
        // A cell scrolled out of the viewport is reported invisible even while the view itself is
        // shown.
        s.invisible = !view_->isVisible() || !view_->viewport()->rect().intersects(view_->visualRect(index_));
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override
    {
        // Without a selection model no cell counts as selected.
        return isValid() && view_->selectionModel() && view_->selectionModel()->isSelected(index_);
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return index_.column(); }
    int rowIndex() const override { return index_.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The table is the view's interface as looked up through QAccessible;
    // GridAccessible::indexOfChild compares it with itself to recognise its own cells.
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<QAbstractItemView> view_;
    QPersistentModelIndex index_;
};

// The grid as a table of rows x columns cells, child i being cell
// (i / columns, i % columns).
class GridAccessible : public QAccessibleObject, public QAccessibleTableInterface
{
public:
    // View() finds the view again from object() on each call, so every method checks it for null.
    explicit GridAccessible(QAbstractItemView *view) : QAccessibleObject(view) {}
    // Nothing else owns the registered cell interfaces, so destroying the table deletes them all.
    ~GridAccessible() override { ForgetCells(); }

    QAbstractItemView *View() const { return qobject_cast<QAbstractItemView *>(object()); }
    QAbstractItemModel *Model() const { return View() ? View()->model() : nullptr; }

    bool isValid() const override { return QAccessibleObject::isValid() && View(); }
    QAccessible::Role role() const override { return QAccessible::Table; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (const QAbstractItemView *view = View()) {
            s.focusable = true;
            s.focused = view->hasFocus();
            s.invisible = !view->isVisible();
        }
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        const QAbstractItemView *view = View();
        if (!view)
            return QString();
        return t == QAccessible::Description ? view->accessibleDescription() : view->accessibleName();
    }

    QRect rect() const override
    {
        const QAbstractItemView *view = View();
        if (!view || !view->isVisible())
            return QRect();
        return GlobalRect(view, view->rect());
    }

    QAccessibleInterface *parent() const override
    {
        const QAbstractItemView *view = View();
        return view ? QAccessible::queryAccessibleInterface(view->parentWidget()) : nullptr;
    }

    // A model of 3 rows and 4 columns has 12 children, and child 7 is cell (7 / 4, 7 % 4) = (1,
    // 3).
    int childCount() const override { return rowCount() * columnCount(); }

    QAccessibleInterface *child(int index) const override
    {
        const int columns = columnCount();
        // Checking columns == 0 keeps the division and remainder below from dividing by zero.
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columns, index % columns);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || child->role() != QAccessible::Cell)
            return -1;
        // tableCellInterface is not const, so the const pointer has to be cast before it can be
        // asked.
        auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
        // A cell that belongs to another grid is refused because its table is not this interface.
        if (!cell || cell->table() != this)
            return -1;
        const int row = cell->rowIndex();
        const int column = cell->columnIndex();
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return -1;
        return row * columnCount() + column;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QAbstractItemView *view = View();
        if (!view)
            return nullptr;
        // The screen point is mapped into viewport coordinates, which is what indexAt expects.
        const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this) : nullptr;
    }

    // The table.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }

    QAccessibleInterface *cellAt(int row, int column) const override
    {
        const QAbstractItemView *view = View();
        QAbstractItemModel *model = Model();
        if (!view || !model || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        // Indexes are taken under the view's root, the same parent whose row and column counts
        // bound the request.
        const QModelIndex index = model->index(row, column, view->rootIndex());
        if (!index.isValid())
            return nullptr;
        // The row goes in the high 32 bits and the column in the low: row 2, column 5 gives 2 x
        // 2^32 + 5.
        const qint64 key = (qint64(row) << 32) | quint32(column);
        if (const auto found = cells_.constFind(key); found != cells_.constEnd()) {
            // A cached id is reused only while its interface still exists and its persistent index
            // is valid. Otherwise it is deleted and a new cell is registered under the same key.
            if (QAccessibleInterface *cell = QAccessible::accessibleInterface(*found); cell && cell->isValid())
                return cell;
            QAccessible::deleteAccessibleInterface(*found);
            cells_.remove(key);
        }
        auto *cell = new GridCellAccessible(const_cast<QAbstractItemView *>(view), index);
        // Registering puts the cell in QAccessible's cache and returns the id kept for later
        // deletion.
        cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    int columnCount() const override
    {
        const QAbstractItemModel *model = Model();
        // View() cannot be null here, since Model() returned a model only through it.
        return model ? model->columnCount(View()->rootIndex()) : 0;
    }
    int rowCount() const override
    {
        const QAbstractItemModel *model = Model();
        return model ? model->rowCount(View()->rootIndex()) : 0;
    }
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }

    // Counts every selected index, so one fully selected row of 5 columns counts 5.
    int selectedCellCount() const override { return int(SelectedIndexes().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        for (const QModelIndex &index : SelectedIndexes()) {
            if (QAccessibleInterface *cell = cellAt(index.row(), index.column()))
                cells << cell;
        }
        return cells;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        // QItemSelectionModel::selectedColumns lists only the columns whose every row is selected.
        if (const QItemSelectionModel *selection = View() ? View()->selectionModel() : nullptr) {
            for (const QModelIndex &index : selection->selectedColumns())
                columns << index.column();
        }
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        // Likewise only rows with every column selected are listed.
        if (const QItemSelectionModel *selection = View() ? View()->selectionModel() : nullptr) {
            for (const QModelIndex &index : selection->selectedRows())
                rows << index.row();
        }
        return rows;
    }
    bool isColumnSelected(int column) const override
    {
        const QItemSelectionModel *selection = View() ? View()->selectionModel() : nullptr;
        // A column outside the model answers false before the selection model is asked.
        return selection && column >= 0 && column < columnCount()
               && selection->isColumnSelected(column, View()->rootIndex());
    }
    bool isRowSelected(int row) const override
    {
        const QItemSelectionModel *selection = View() ? View()->selectionModel() : nullptr;
        return selection && row >= 0 && row < rowCount() && selection->isRowSelected(row, View()->rootIndex());
    }
    // Selection is the user's, by click and key.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Cache keys are row and column positions. Any change other than DataChanged, such as inserts,
    // removals or moves, can shift which cell a key names, so the whole cache is dropped.
    void modelChange(QAccessibleTableModelChangeEvent *event) override
    {
        // Cells are made again on demand for whatever the model holds now.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
            ForgetCells();
    }

private:
    QModelIndexList SelectedIndexes() const
    {
        const QItemSelectionModel *selection = View() ? View()->selectionModel() : nullptr;
        return selection ? selection->selectedIndexes() : QModelIndexList();
    }

    // Deletes each registered cell interface by id, then empties the hash; it is const so the
    // const lookup paths and the destructor can both call it.
    void ForgetCells() const
    {
        for (const QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    // Registered cell ids by row/column key; the hash is mutable because the const lookup methods
    // fill it.
    mutable QHash<qint64, QAccessible::Id> cells_;
};

// Strips each & that marks a keyboard shortcut: "&File" reads "File". In "A&&B" the first & is
// removed and the loop then steps past the second, giving "A&B".
QString WithoutMnemonic(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&')
            text.remove(i, 1);  // "&&" keeps one "&"
    }
    return text;
}

// One page tab.
class PageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    PageTabAccessible(QTabBar *bar, int index) : bar_(bar), index_(index) {}

    // A tab interface is bound to a position, so it turns invalid once the bar has no tab at that
    // index.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    // PageTabsAccessible::indexOfChild reads the position back through this.
    int Index() const { return index_; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return WithoutMnemonic(bar_->tabText(index_));
        if (t == QAccessible::Description)
            return bar_->tabToolTip(index_);
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override { return isValid() ? GlobalRect(bar_, bar_->tabRect(index_)) : QRect(); }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const bool current = bar_->currentIndex() == index_;
        s.selectable = true;
        s.focusable = true;
        s.selected = current;
        // Only the current tab reports focus, and only while the bar has keyboard focus.
        s.focused = current && bar_->hasFocus();
        s.disabled = !bar_->isTabEnabled(index_);
        s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    // Press and SetFocus both make the tab current; any other action name is ignored.
    void doAction(const QString &name) override
    {
        if (isValid() && (name == pressAction() || name == setFocusAction()))
            bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

// The tab bar as a list of its page tabs.
class PageTabsAccessible : public QAccessibleWidget
{
public:
    // The bar itself is the QObject here, reported with the page tab list role.
    explicit PageTabsAccessible(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    // Deletes every tab interface this list registered.
    ~PageTabsAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTabBar *Bar() const { return qobject_cast<QTabBar *>(object()); }

    int childCount() const override { return Bar() ? Bar()->count() : 0; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The cached interface for an index serves whatever tab is at that position now.
        if (const auto found = tabs_.constFind(index); found != tabs_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *tab = new PageTabAccessible(Bar(), index);
        tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The parent check makes sure the child came from this list before it is cast to
        // PageTabAccessible.
        if (!child || child->role() != QAccessible::PageTab || child->parent() != this)
            return -1;
        const int index = static_cast<const PageTabAccessible *>(child)->Index();
        return index < childCount() ? index : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QTabBar *bar = Bar();
        // tabAt gives -1 off every tab, and child turns that into null.
        return bar ? child(bar->tabAt(bar->mapFromGlobal(QPoint(x, y)))) : nullptr;
    }

private:
    mutable QHash<int, QAccessible::Id> tabs_;
};

// The class-name argument is not used; only the object's type and its property choose the
// interface.
QAccessibleInterface *AccessibleFactory(const QString &, QObject *object)
{
    // Non-widget objects get null, which leaves them to other factories and to Qt's own
    // interfaces.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto *view = qobject_cast<QAbstractItemView *>(object); view && view->property(GridProperty).toBool())
        return new GridAccessible(view);
    if (auto *bar = qobject_cast<QTabBar *>(object); bar && bar->property(TabsProperty).toBool())
        return new PageTabsAccessible(bar);
    return nullptr;
}

}  // namespace

void MakeGridAccessible(QAbstractItemView *view)
{
    if (!view)
        return;
    // The factory reads this property when the view's interface is first made.
    view->setProperty(GridProperty, true);
    QAccessible::installFactory(AccessibleFactory);  // installed once however often asked
}

void MakePageTabsAccessible(QTabBar *bar)
{
    // An already marked bar returns at once, so the signal below is connected only once per bar.
    if (!bar || bar->property(TabsProperty).toBool())
        return;
    bar->setProperty(TabsProperty, true);
    QAccessible::installFactory(AccessibleFactory);
    // The bar is the connection's context, so the connection ends when the bar is destroyed.
    QObject::connect(bar, &QTabBar::currentChanged, bar, [bar](int index) {
        // Nothing is sent when no assistive tool is listening, or when the bar has no current tab
        // (index -1).
        if (!QAccessible::isActive() || index < 0)
            return;
        QAccessible::State changed;
        changed.selected = true;
        // The signal does not give the previous tab, so a selected-state change is sent for every
        // tab to cover both the old and the new one.
        for (int tab = 0; tab < bar->count(); ++tab) {
            QAccessibleStateChangeEvent event(bar, changed);
            event.setChild(tab);
            QAccessible::updateAccessibility(&event);
        }
        // A Selection event then names the new current tab.
        QAccessibleEvent selection(bar, QAccessible::Selection);
        selection.setChild(index);
        QAccessible::updateAccessibility(&selection);
    });
}

}  // namespace veltrona
