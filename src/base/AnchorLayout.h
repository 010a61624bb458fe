#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QVector>

#include <functional>

class QWidget;

namespace veltrona {

// Places controls by left, top, width and height in the coordinates of one
// content widget (the window's area below the toolbar) and keeps them there
// when it is resized, by four edge locks per control. Each lock ties an edge
// of the control to the same edge of its layout parent (another control, or
// the content area): an edge locked keeps its distance to that edge; a
// control locked on both opposite edges stretches; locked on neither it keeps
// its distance to the parent's left (top) edge and its size.
//
// The layout parent need not be the widget's Qt parent: a control of a tab
// page has the tab panel as its layout parent and the page widget as its Qt
// parent; positions are mapped into the Qt parent whatever its offset.
//
// Code that later moves or sizes a control, with SetContentRect or directly
// with QWidget::setGeometry, makes that the control's new place: the locks
// then act from there.
class AnchorLayout : public QObject
{
public:
    enum Lock { LockLeft = 1, LockTop = 2, LockRight = 4, LockBottom = 8 };

    // content: the widget whose area the coordinates refer to; designSize:
    // its size when the coordinates given to Add were drawn.
    AnchorLayout(QWidget *content, QSize designSize);

    // Adds a control. layoutParent is a control added before, or nullptr for
    // the content area itself; rect is in content coordinates as designed;
    // locks is an OR of Lock values. The control must be a descendant of
    // the content widget.
    void Add(QWidget *control, QWidget *layoutParent, const QRect &rect, int locks);

    // Where the layout puts the control now, in content coordinates; an
    // empty rect for a control it does not hold.
    QRect ContentRect(const QWidget *control) const;
    // Where the control's locks alone put it now, before a minimum width
    // widens it.
    QRect LockedRect(const QWidget *control) const;
    // Moves and sizes a control in content coordinates.
    void SetContentRect(QWidget *control, const QRect &rect);

    // A control whose locks leave it narrower than width grows to the right
    // up to its layout parent's right edge less inset, then to the left down
    // to the parent's left edge plus inset, at every size of the content
    // area. 0 takes the minimum away.
    void SetMinimumWidth(QWidget *control, int width, int inset);

    // A rule applied to the place the locks give a control, with the content
    // area's current size, before its children are placed; for a share of
    // the window's growth that no lock expresses. An empty rule removes it.
    using Adjustment = std::function<QRect(const QRect &locked, QSize content)>;
    void SetAdjustment(QWidget *control, Adjustment adjust);

    // Recomputes every control for the current size of the content area.
    void Apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QWidget *control = nullptr;
        int parent = -1;         // index of the layout parent, -1: content
        int locks = 0;
        QRect rect;              // the control's place, content coordinates
        QRect parentRect;        // its parent's place when rect was taken
        QRect current;           // the place computed by the last pass
        QRect currentParent;     // the parent's place in that pass
        QRect lastLocal;         // geometry last given to the widget
        bool placed = false;
        int minimumWidth = 0;    // SetMinimumWidth
        int inset = 0;
        Adjustment adjust;       // SetAdjustment
    };

    int IndexOf(const QWidget *control) const;
    QRect ParentCurrent(const Entry &entry) const;
    static QRect Follow(const QRect &rect, const QRect &was, const QRect &now, int locks);
    // The place the locks give, widened to the entry's minimum width.
    QRect Widened(const Entry &entry, const QRect &place) const;
    // The place the locks give, after the entry's adjustment.
    QRect Adjusted(const Entry &entry, const QRect &locked) const;
    void Place(Entry &entry);
    void WatchAncestors(QWidget *control);

    QWidget *content_;
    QSize designSize_;
    QVector<Entry> entries_;
    QVector<QWidget *> watched_;
    bool applying_ = false;
    bool again_ = false;
};

}  // namespace veltrona
