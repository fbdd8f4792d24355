/*
 * Passes touches on an item to the collection view and shows the selected background while the
 * cell is selected or highlighted. The cell takes no selection decisions: the setters record a
 * flag, and updateLook derives the background's visibility from both flags. m_touching ties the
 * phases of one touch together, so a touch begun with a collection view ends or is cancelled
 * there, and other touches get View's handling.
 */
#include "platform/ui/table/CollectionViewCell.h"

#include "platform/ui/ViewSlot.h"
#include "platform/ui/table/CollectionView.h"

CollectionViewCell::CollectionViewCell(const QRectF &frame)
    : CollectionReusableView(frame)
{
    m_contentView = new View(bounds());
    m_contentView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    addSubview(m_contentView);
}

CollectionViewCell::~CollectionViewCell() = default;

CollectionView *CollectionViewCell::collectionView() const
{
    return m_collectionView;
}

void CollectionViewCell::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    updateLook();
}

void CollectionViewCell::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    updateLook();
}

void CollectionViewCell::updateLook()
{
    if (m_selectedBackgroundView)
        m_selectedBackgroundView->setHidden(!(m_selected || m_highlighted));
}

void CollectionViewCell::setBackgroundView(View *view)
{
    ViewSlot::replaceFilling(this, m_backgroundView, view, 0);
}

void CollectionViewCell::setSelectedBackgroundView(View *view)
{
    // With a background at position 0 the selected one goes to 1, otherwise it takes 0 itself.
    if (!ViewSlot::replaceFilling(this, m_selectedBackgroundView, view, m_backgroundView ? 1 : 0))
        return;
    // The flags have not changed, so no setter would bring the new view to the right visibility.
    updateLook();
}

void CollectionViewCell::prepareForReuse()
{
    CollectionReusableView::prepareForReuse();
    // A late end of the old touch then goes to View and is not reported for the item shown next.
    m_touching = false;
    setHighlighted(false);
    setSelected(false);
}

void CollectionViewCell::tap()
{
    if (!m_collectionView)
        return;
    // The cell may be destroyed during the began call, so the guard is tested before any member is
    // read again.
    const QPointer<CollectionViewCell> self(this);
    m_collectionView->cellTouchBegan(this);
    if (self && m_collectionView)
        m_collectionView->cellTouchEnded(this, true);
}

void CollectionViewCell::touchesBegan(const Touch &touch)
{
    if (m_collectionView) {
        m_touching = true;
        m_collectionView->cellTouchBegan(this);
        return;
    }
    View::touchesBegan(touch);
}

void CollectionViewCell::touchesMoved(const Touch &touch)
{
    if (!m_touching)
        View::touchesMoved(touch);
}

void CollectionViewCell::touchesEnded(const Touch &touch)
{
    if (m_touching) {
        // Cleared before calling out, so the cell's members are not needed after the collection
        // view returns.
        m_touching = false;
        if (m_collectionView)
            m_collectionView->cellTouchEnded(this, pointInside(touch.locationInView(this)));
        return;
    }
    View::touchesEnded(touch);
}

void CollectionViewCell::touchesCancelled(const Touch &touch)
{
    if (m_touching) {
        m_touching = false;
        if (m_collectionView)
            m_collectionView->cellTouchCancelled(this);
        return;
    }
    View::touchesCancelled(touch);
}
