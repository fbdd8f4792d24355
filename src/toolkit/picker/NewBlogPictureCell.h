#pragma once

#include "platform/ui/table/CollectionViewCell.h"

class Button;
class ImageView;

// One thumbnail of the composer's picture grid with its delete button.
class NewBlogPictureCell : public CollectionViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewBlogPictureCell)

public:
    explicit NewBlogPictureCell(const QRectF &frame = QRectF(0, 0, 78, 78));
    ~NewBlogPictureCell() override;

    ImageView *iv() const { return m_iv; }
    Button *btnDelete() const { return m_btnDelete; }

private:
    ImageView *m_iv = nullptr;
    Button *m_btnDelete = nullptr;
};
