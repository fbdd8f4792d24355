/*
 * Draws one book as a cropped cover over a title and remembers which book it shows. The
 * constructor sets up both subviews at the frame's width; updateBookInfo can then be called
 * repeatedly to show another book or none, and refits the title each time.
 */
#include "report/screens/BookItemView.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "report/data/BookIdentifyModel.h"
#include "toolkit/image/ImageViewLoading.h"

#include <QUrl>

namespace {

const QString kBookCoverPlaceholder = QStringLiteral("picture_book_no");

} // namespace

BookItemView::BookItemView(const QRectF &frame)
    : Control(frame)
{
    const double width = frame.width();
    setBackgroundColor(Qt::transparent);
    m_imageView = new ImageView(QRectF(0, 0, width, coverHeight));
    m_imageView->setClipsToBounds(true);
    m_imageView->setContentMode(View::ContentMode::ScaleAspectFill);
    // The picture and the title take no touches, so a tap on either lands on the surrounding
    // control.
    m_imageView->setUserInteractionEnabled(false);
    m_titleLabel = new Label(QRectF(0, titleTop, width, titleHeight));
    m_titleLabel->setBackgroundColor(Qt::transparent);
    m_titleLabel->setFont(Font::systemFont(12));
    m_titleLabel->setTextColor(QColor::fromRgbF(0.264f, 0.264f, 0.264f));
    m_titleLabel->setNumberOfLines(2);
    m_titleLabel->setTextAlignment(Qt::AlignLeft);
    m_titleLabel->setLineBreakMode(Label::LineBreakMode::CharWrap);
    m_titleLabel->setUserInteractionEnabled(false);
    addSubview(m_imageView);
    addSubview(m_titleLabel);
}

BookItemView::~BookItemView() = default;

void BookItemView::updateBookInfo(const std::shared_ptr<BookIdentifyModel> &book)
{
    m_bookIdentify = book;
    if (book) {
        if (!book->book_img.isEmpty())
            ImageViewLoading::setImageWithURL(m_imageView, QUrl(book->book_img), kBookCoverPlaceholder);
        else {
            // Clearing comes first because it empties the view; the placeholder set afterwards is
            // what stays.
            ImageViewLoading::clear(m_imageView);
            m_imageView->setImage(Image::named(kBookCoverPlaceholder));
        }
        m_titleLabel->setText(book->book_name);
        m_titleLabel->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    } else {
        ImageViewLoading::clear(m_imageView);
        // The space is trimmed off again for the accessibility label below, so a view without a
        // book has an empty name.
        m_titleLabel->setText(QStringLiteral(" "));
    }
    setAccessibilityLabel(m_titleLabel->text().trimmed());
    const double width = bounds().width();
    const QSizeF fitted = m_titleLabel->sizeThatFits(QSizeF(width, 0));
    // The label shrinks to its text but never exceeds the view: at a width of 80, a fitted width
    // of 50 gives 50 and one of 95 gives 80.
    m_titleLabel->setFrame(QRectF(0, titleTop, std::min(width, fitted.width()), fitted.height()));
}
