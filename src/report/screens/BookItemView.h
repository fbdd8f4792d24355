#pragma once

#include "platform/ui/Control.h"

#include <memory>

class BookIdentifyModel;
class ImageView;
class Label;

// One book: its cover over its title (at most two lines). The whole view is one button named
// after the book; the strip or grid that holds it hears its taps.
class BookItemView : public Control
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookItemView)

public:
    static constexpr double coverHeight = 114;
    static constexpr double titleTop = 122;
    static constexpr double titleHeight = 30;

    explicit BookItemView(const QRectF &frame = QRectF());
    ~BookItemView() override;

    std::shared_ptr<BookIdentifyModel> bookIdentify() const { return m_bookIdentify; }
    ImageView *imageView() const { return m_imageView; }
    Label *titleLabel() const { return m_titleLabel; }

    // The book's cover (the placeholder "picture_book_no" until it loads, or for a book
    // without one) and its title; none clears the cover and leaves a blank title.
    void updateBookInfo(const std::shared_ptr<BookIdentifyModel> &book);

private:
    std::shared_ptr<BookIdentifyModel> m_bookIdentify;
    ImageView *m_imageView = nullptr;
    Label *m_titleLabel = nullptr;
};
