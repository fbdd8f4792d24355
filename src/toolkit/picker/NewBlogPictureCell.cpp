/*
 * Builds the cell's two views once, in the constructor, and leaves their content to whoever fills
 * the cell. The button is added after the picture, so it lies over its top right corner.
 */
#include "toolkit/picker/NewBlogPictureCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

NewBlogPictureCell::NewBlogPictureCell(const QRectF &frame)
    : CollectionViewCell(frame)
{
    m_iv = new ImageView(QRectF(0, 0, frame.width(), frame.height()));
    m_iv->setClipsToBounds(true);
    m_btnDelete = new Button(QRectF(frame.width() - 24, 0, 24, 24));
    m_btnDelete->setImage(Image::named(QStringLiteral("newblog_picture_delete")));
    m_btnDelete->setAccessibilityLabel(QStringLiteral("删除图片"));
    contentView()->addSubview(m_iv);
    contentView()->addSubview(m_btnDelete);
}

NewBlogPictureCell::~NewBlogPictureCell() = default;
