/*
 * Shows a list of pictures as a grid and reports taps on them. setImages only stores the list and
 * asks for layout; the layout pass places the thumbnails, makes missing ones and requests their
 * pictures. m_requested holds what each slot was last asked to show, so repeated passes do not
 * load again. The static size functions use the same pitch and side as the layout, so the two must
 * change together.
 */
#include "toolkit/view/MultiImageView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/image/ImageViewLoading.h"

#include <QUrl>

MultiImageView::MultiImageView(const QRectF &frame)
    : View(frame)
{
    m_containerView = new View;
    m_containerView->setClipsToBounds(true);
    addSubview(m_containerView);
}

ImageView *MultiImageView::makeThumbnail(int index)
{
    auto *thumb = new ImageView;
    thumb->setContentMode(ContentMode::ScaleAspectFill);
    thumb->setClipsToBounds(true);
    thumb->setUserInteractionEnabled(true);
    thumb->setTag(index);
    thumb->setAccessibilityLabel(QStringLiteral("图片%1").arg(index + 1));
    // The index can be captured for good because a thumbnail never changes its slot.
    thumb->addGestureRecognizer(new TapGestureRecognizer(this, [this, index](GestureRecognizer *) { tapped(index); }));
    // Hidden until a layout pass finds an entry for it, since thumbnail() can also make one beyond
    // the end of the list.
    thumb->setVisible(false);
    m_containerView->addSubview(thumb);
    m_thumbnails[index] = thumb;
    return thumb;
}

MultiImageView::~MultiImageView() = default;

void MultiImageView::awakeFromNib()
{
    View::awakeFromNib();
    setBackgroundColor(Qt::transparent);
}

ImageView *MultiImageView::thumbnail(int index)
{
    if (index < 0 || index >= maxImages)
        return nullptr;
    return m_thumbnails[index] ? m_thumbnails[index] : makeThumbnail(index);
}

void MultiImageView::setImages(const QVariantList &images)
{
    const QVariantList taken = images.mid(0, maxImages);
    // The comparison comes after the cut, so a difference behind the ninth entry does not count as
    // a change.
    if (taken == m_images)
        return;
    m_images = taken;
    setNeedsLayout();
}

void MultiImageView::setContentInset(const QMarginsF &inset)
{
    m_contentInset = inset;
    setNeedsLayout();
}

void MultiImageView::prepareForReuse()
{
    for (int i = 0; i < maxImages; ++i) {
        if (m_thumbnails[i])
            ImageViewLoading::clear(m_thumbnails[i]);
        // Forgetting the request lets the next layout pass load even the same entry again.
        m_requested[i] = QVariant();
    }
}

QSizeF MultiImageView::sizeForContainer(qsizetype count)
{
    count = std::min<qsizetype>(count, maxImages);
    if (count <= 0)
        return {0, 0};
    // The last column needs no gap after it: 2 pictures take 160 - 5 = 155 by 75.
    if (count <= 3)
        return {pitch * double(count) - (pitch - thumbSide), thumbSide};
    // Two rows have the full width of three columns even for 4 pictures: 235 by 155.
    if (count <= 6)
        return {3 * pitch - (pitch - thumbSide), pitch + thumbSide};
    return {3 * pitch - (pitch - thumbSide), 2 * pitch + thumbSide};
}

QSizeF MultiImageView::sizeForContent(qsizetype count)
{
    const QSizeF grid = sizeForContainer(count);
    // An empty grid stays 0 by 0 and does not become a bare margin of 20 by 20.
    return grid.isEmpty() ? QSizeF(0, 0) : grid + QSizeF(20, 20);
}

QSizeF MultiImageView::sizeForContainer(const QVariantList &images)
{
    return sizeForContainer(images.size());
}

QSizeF MultiImageView::sizeForContent(const QVariantList &images)
{
    return sizeForContent(images.size());
}

QUrl MultiImageView::thumbnailUrl(const QVariant &entry)
{
    const QString address = entry.metaType().id() == QMetaType::QUrl ? entry.toUrl().toString() : entry.toString();
    return QUrl(address + QStringLiteral("?154_154"));
}

void MultiImageView::layoutSubviews()
{
    View::layoutSubviews();
    const QRectF bounds = this->bounds();
    // With the default inset, a view 255 wide leaves 235, exactly three columns.
    m_containerView->setFrame(QRectF(m_contentInset.left(), m_contentInset.top(),
                                     bounds.width() - m_contentInset.left() - m_contentInset.right(),
                                     bounds.height() - m_contentInset.top() - m_contentInset.bottom()));
    for (int i = 0; i < maxImages; ++i) {
        if (i < m_images.size()) {
            ImageView *thumb = thumbnail(i);
            thumb->setVisible(true);
            // Index 4 is column 1 of row 1, so it sits at 80, 80.
            thumb->setFrame(QRectF(pitch * (i % 3), pitch * (i / 3), thumbSide, thumbSide));
            requestPicture(i);
        } else if (m_thumbnails[i]) {
            // Surplus thumbnails are hidden and kept for a longer list.
            m_thumbnails[i]->setVisible(false);
        }
    }
}

void MultiImageView::requestPicture(int index)
{
    const QVariant entry = m_images.at(index);
    ImageView *thumb = m_thumbnails[index];
    if (m_requested[index] == entry)
        return;
    // Noted before loading starts, so a layout pass during the load does not ask a second time.
    m_requested[index] = entry;
    // Only a QUrl entry can name a local file; a text gives an empty URL here and takes the
    // thumbnail address below.
    const QUrl url = entry.metaType().id() == QMetaType::QUrl ? entry.toUrl() : QUrl();
    if (url.isLocalFile()) {
        ImageViewLoading::clear(thumb);
        // A reused grid may show another list by the time the file is read.
        ImageLoader::shared()->loadFile(url.toLocalFile(), thumb, [this, index, entry](const QImage &image) {
            // A file that gives no image leaves the thumbnail cleared.
            if (index < m_images.size() && m_images.at(index) == entry && !image.isNull())
                m_thumbnails[index]->setImage(Image(image));
        });
        return;
    }
    ImageViewLoading::setImageWithURL(thumb, thumbnailUrl(entry), QStringLiteral("default_image"));
}

void MultiImageView::tapped(int index)
{
    ImageView *thumb = m_thumbnails[index];
    // The delegate hears of the tap first, then the block; one does not replace the other.
    m_delegate.tell(&MultiImageViewDelegate::didTapImageView, this, thumb, index);
    if (m_doImageTap)
        m_doImageTap(this, thumb, index);
}
