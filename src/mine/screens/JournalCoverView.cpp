/*
 * Shows a cover picture that fills its frame, cropped at the edges, and refits that frame at each
 * layout pass.
 */
#include "mine/screens/JournalCoverView.h"

#include "platform/ui/ImageView.h"
#include "toolkit/image/ImageViewLoading.h"

#include <QUrl>

JournalCoverView::JournalCoverView(const QRectF &frame)
    : View(frame)
{
    // A width of 375 leaves 355 for the picture; the default empty frame would give -20, which is
    // held at 0.
    m_coverImg = new ImageView(QRectF(10, 0, std::max(0.0, frame.width() - 20), frame.height()));
    m_coverImg->setContentMode(View::ContentMode::ScaleAspectFill);
    m_coverImg->setClipsToBounds(true);
    addSubview(m_coverImg);
}

JournalCoverView::~JournalCoverView() = default;

void JournalCoverView::layoutSubviews()
{
    View::layoutSubviews();
    m_coverImg->setFrame(QRectF(10, 0, std::max(0.0, bounds().width() - 20), bounds().height()));
}

void JournalCoverView::setImageWithURL(const QUrl &url, const QString &placeholderName)
{
    ImageViewLoading::setImageWithURL(m_coverImg, url, placeholderName);
}
