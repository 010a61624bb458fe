/*
 * Keeps each added control at a place computed from its designed rectangle, its layout parent's
 * designed and current rectangles and its edge locks, then adjusted and widened, and writes that
 * place to the widget, mapped into the widget's Qt parent. A layout parent must be added before
 * its children, so one pass down the list always places parents first. Apply runs on every resize
 * of the content area and on the moves, resizes and shows of watched Qt ancestors. Before the
 * locks act, it also takes over any geometry that other code set on a control since the last pass.
 */
#include "base/AnchorLayout.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace veltrona {

AnchorLayout::AnchorLayout(QWidget *content, QSize designSize)
    : QObject(content), content_(content), designSize_(designSize)
{
    // This filter on the content widget is what reruns the layout on each resize; the layout is
    // the content widget's QObject child, so it goes away with it.
    content_->installEventFilter(this);
}

void AnchorLayout::Add(QWidget *control, QWidget *layoutParent, const QRect &rect, int locks)
{
    Entry entry;
    entry.control = control;
    entry.parent = layoutParent ? IndexOf(layoutParent) : -1;
    Q_ASSERT(!layoutParent || entry.parent >= 0);
    entry.locks = locks;
    entry.rect = rect;
    // Both rects are in design coordinates, so the first Follow measures the gaps against the
    // parent as drawn; a top-level control measures them against the full designSize.
    entry.parentRect = entry.parent >= 0 ? entries_[entry.parent].rect : QRect(QPoint(0, 0), designSize_);
    entry.current = rect;
    entry.currentParent = entry.parentRect;
    entries_.append(entry);
    WatchAncestors(control);
    // The control is placed at its designed rect as it is; the locks only act from the next Apply.
    Place(entries_.last());
}

int AnchorLayout::IndexOf(const QWidget *control) const
{
    for (int i = 0; i < entries_.size(); ++i) {
        if (entries_[i].control == control)
            return i;
    }
    return -1;
}

QRect AnchorLayout::ContentRect(const QWidget *control) const
{
    const int i = IndexOf(control);
    return i >= 0 ? entries_[i].current : QRect();
}

QRect AnchorLayout::LockedRect(const QWidget *control) const
{
    const int i = IndexOf(control);
    if (i < 0)
        return QRect();
    const Entry &entry = entries_[i];
    return Follow(entry.rect, entry.parentRect, ParentCurrent(entry), entry.locks);
}

void AnchorLayout::SetMinimumWidth(QWidget *control, int width, int inset)
{
    const int i = IndexOf(control);
    if (i < 0)
        return;
    entries_[i].minimumWidth = width;
    entries_[i].inset = inset;
    Apply();
}

QRect AnchorLayout::Widened(const Entry &entry, const QRect &place) const
{
    if (place.width() >= entry.minimumWidth)
        return place;
    const QRect parent = ParentCurrent(entry);
    QRect wide = place;
    // With minimum 300, inset 10, a place spanning 100..299 and a parent spanning 0..349, the
    // right edge goes to min(339, 399) = 339. The control is still only 240 wide, so the left edge
    // moves to max(10, 40) = 40.
    wide.setRight(std::max(place.right(), std::min(parent.right() - entry.inset,
                                                   place.left() + entry.minimumWidth - 1)));
    if (wide.width() < entry.minimumWidth)
        wide.setLeft(std::max(parent.left() + entry.inset, wide.right() - entry.minimumWidth + 1));
    return wide;
}

void AnchorLayout::SetAdjustment(QWidget *control, Adjustment adjust)
{
    const int i = IndexOf(control);
    if (i < 0)
        return;
    entries_[i].adjust = std::move(adjust);
    Apply();
}

QRect AnchorLayout::Adjusted(const Entry &entry, const QRect &locked) const
{
    return entry.adjust ? entry.adjust(locked, content_->size()) : locked;
}

void AnchorLayout::SetContentRect(QWidget *control, const QRect &rect)
{
    const int i = IndexOf(control);
    if (i < 0)
        return;
    Entry &entry = entries_[i];
    entry.rect = rect;
    // The new rect is taken against the parent as it stands now, so from here on the locks keep
    // these gaps.
    entry.parentRect = ParentCurrent(entry);
    entry.current = Widened(entry, rect);
    entry.currentParent = entry.parentRect;
    Place(entry);
    Apply();  // its children follow
}

QRect AnchorLayout::ParentCurrent(const Entry &entry) const
{
    return entry.parent >= 0 ? entries_[entry.parent].current : QRect(QPoint(0, 0), content_->size());
}

QRect AnchorLayout::Follow(const QRect &rect, const QRect &was, const QRect &now, int locks)
{
    auto axis = [](int pos, int size, int wasPos, int wasSize, int nowPos, int nowSize, bool lockNear,
                   bool lockFar, int &outPos, int &outSize) {
        // Gaps are measured in the old parent and reapplied in the new one. A control at x 100,
        // width 200, in a parent 745 wide has gaps 100 and 445. At parent width 945, both locks
        // give x 100 and width 400, the right lock alone gives x 300 and width 200, and neither
        // gives x 100 and width 200.
        const int nearGap = pos - wasPos;
        const int farGap = (wasPos + wasSize) - (pos + size);
        if (lockNear && lockFar) {
            outPos = nowPos + nearGap;
            outSize = qMax(0, (nowPos + nowSize - farGap) - outPos);
        } else if (lockFar) {
            outSize = size;
            outPos = nowPos + nowSize - farGap - size;
        } else {
            outSize = size;
            outPos = nowPos + nearGap;
        }
    };
    int x, width, y, height;
    axis(rect.x(), rect.width(), was.x(), was.width(), now.x(), now.width(), locks & LockLeft,
         locks & LockRight, x, width);
    axis(rect.y(), rect.height(), was.y(), was.height(), now.y(), now.height(), locks & LockTop,
         locks & LockBottom, y, height);
    return QRect(x, y, width, height);
}

void AnchorLayout::Place(Entry &entry)
{
    QWidget *qtParent = entry.control->parentWidget();
    QPoint origin(0, 0);
    // content_ is the coordinate origin; any other Qt parent, such as a tab page, is offset by
    // where it sits inside the content widget.
    if (qtParent && qtParent != content_)
        origin = qtParent->mapTo(content_, QPoint(0, 0));
    entry.lastLocal = entry.current.translated(-origin);
    entry.placed = true;
    entry.control->setGeometry(entry.lastLocal);
}

void AnchorLayout::Apply()
{
    // A call made while a pass runs, for example from the events that the placing sets off, only
    // asks for another pass. At most four passes run, so events that keep repeating cannot loop
    // forever.
    if (applying_) {
        again_ = true;
        return;
    }
    applying_ = true;
    int passes = 0;
    do {
        again_ = false;
        // A control moved or sized by other code since the last pass takes
        // its new place as its own before the locks act again.
        for (Entry &entry : entries_) {
            const QRect geometry = entry.control->geometry();
            if (entry.placed && geometry != entry.lastLocal) {
                // The move is kept in content coordinates: if lastLocal was at (10,10), the widget
                // is now at (30,10) and current was at (110,60), the new rect is at (130,60).
                entry.rect = QRect(entry.current.topLeft() + (geometry.topLeft() - entry.lastLocal.topLeft()),
                                   geometry.size());
                // Taken against the parent as it stood then, not as it is now.
                entry.parentRect = entry.currentParent;
                entry.current = entry.rect;
                entry.lastLocal = geometry;
            }
        }
        // Layout parents come before their children in the list.
        for (Entry &entry : entries_) {
            entry.currentParent = ParentCurrent(entry);
            entry.current = Widened(entry, Adjusted(entry, Follow(entry.rect, entry.parentRect, entry.currentParent,
                                                                  entry.locks)));
            Place(entry);
        }
    } while (again_ && ++passes < 4);
    applying_ = false;
}

void AnchorLayout::WatchAncestors(QWidget *control)
{
    // The Qt parents that the layout does not place (tab pages and the
    // panel's own stack) move when the panel lays itself out; the controls in
    // them must then be mapped again.
    for (QWidget *w = control->parentWidget(); w && w != content_; w = w->parentWidget()) {
        // Ancestors that the layout places itself are skipped, and watched_ keeps a shared page
        // from getting a second filter.
        if (IndexOf(w) >= 0 || watched_.contains(w))
            continue;
        watched_.append(w);
        w->installEventFilter(this);
    }
}

bool AnchorLayout::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Moving the content widget leaves content coordinates unchanged, so only its resize matters.
    // Events are passed on and never consumed.
    if (watched == content_) {
        if (type == QEvent::Resize)
            Apply();
    } else if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
        Apply();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace veltrona
