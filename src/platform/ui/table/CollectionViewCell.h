#pragma once

#include "platform/ui/table/CollectionReusableView.h"

#include <QPointer>

class CollectionView;

// One item of a collection view: a content view for subclasses, an optional background
// and a selected background shown while selected or highlighted.
class CollectionViewCell : public CollectionReusableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CollectionViewCell)

public:
    explicit CollectionViewCell(const QRectF &frame = QRectF(0, 0, 50, 50));
    ~CollectionViewCell() override;

    View *contentView() const { return m_contentView; }
    CollectionView *collectionView() const;

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted);

    // The cell takes them; replacing one releases the former.
    View *backgroundView() const { return m_backgroundView.data(); }
    void setBackgroundView(View *view);
    View *selectedBackgroundView() const { return m_selectedBackgroundView.data(); }
    void setSelectedBackgroundView(View *view);

    void prepareForReuse() override;

    // A tap on the item from an assistive tool: the collection view highlights and selects
    // (or deselects) it as for a finger.
    void tap();

    void touchesBegan(const Touch &touch) override;
    void touchesMoved(const Touch &touch) override;
    void touchesEnded(const Touch &touch) override;
    void touchesCancelled(const Touch &touch) override;

private:
    friend class CollectionView;

    void updateLook();

    View *m_contentView = nullptr;
    QPointer<CollectionView> m_collectionView;
    QPointer<View> m_backgroundView;
    QPointer<View> m_selectedBackgroundView;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_touching = false;
};
