#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/ui/View.h"

#include <QMarginsF>
#include <QVariantList>

#include <array>
#include <functional>

class ImageView;
class MultiImageView;

// Optional operations of whoever wants to hear of taps on the grid.
struct MultiImageViewDelegate
{
    std::function<void(MultiImageView *, ImageView *, int index)> didTapImageView;
};

// Up to nine pictures as square 75-point thumbnails, three to a row on a pitch of 80, inside
// a margin of 10. A thumbnail view is made the first time a list needs it and then reused,
// so rows without pictures carry none. Its size follows from the number of pictures alone, so a list can measure
// a row before the row exists. Entries are picture addresses (texts or QUrls); local files
// come as file URLs and are read off the main thread.
class MultiImageView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MultiImageView)

public:
    using TapBlock = std::function<void(MultiImageView *, ImageView *, int index)>;

    static constexpr int maxImages = 9;
    static constexpr double thumbSide = 75;
    static constexpr double pitch = 80;

    explicit MultiImageView(const QRectF &frame = QRectF());
    ~MultiImageView() override;

    QVariantList images() const { return m_images; }
    // The first nine entries; the same list again changes nothing.
    void setImages(const QVariantList &images);
    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset);
    View *containerView() const { return m_containerView; }
    // The thumbnail view of an entry, made on first use and kept for every later list.
    ImageView *thumbnail(int index);

    void setDelegate(QObject *owner, const MultiImageViewDelegate &delegate) { m_delegate.set(owner, delegate); }
    void setTapImageBlock(TapBlock block) { m_doImageTap = std::move(block); }

    // Clears every thumbnail, so none shows an old picture while the new ones load.
    void prepareForReuse();

    // The thumbnails alone, and with the default margin of 10 on every side; none for none.
    static QSizeF sizeForContainer(const QVariantList &images);
    static QSizeF sizeForContent(const QVariantList &images);
    static QSizeF sizeForContainer(qsizetype count);
    static QSizeF sizeForContent(qsizetype count);

    // The thumbnail address of an entry: its text followed by "?154_154".
    static QUrl thumbnailUrl(const QVariant &entry);

    void awakeFromNib() override;
    void layoutSubviews() override;

private:
    ImageView *makeThumbnail(int index);
    void requestPicture(int index);
    void tapped(int index);

    QVariantList m_images;
    View *m_containerView = nullptr;
    std::array<ImageView *, maxImages> m_thumbnails{};
    // What each thumbnail shows or is loading, so that a layout pass asks only for changes.
    std::array<QVariant, maxImages> m_requested{};
    QMarginsF m_contentInset{10, 10, 10, 10};
    GuardedDelegate<MultiImageViewDelegate> m_delegate;
    TapBlock m_doImageTap;
};
