#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/pdf/PdfFileDocument.h"
#include "platform/ui/View.h"

#include <functional>

class Label;
class Slider;

// The bar under the pages: a slider over the document's pages and the page number "3 / 10".
// Dragging shows the page number it would go to; letting go asks the owner for that page.
// Without a document it is an empty bar.
class PdfPageBar : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PdfPageBar)

public:
    struct Delegate
    {
        std::function<void(PdfPageBar *, int page)> gotoPage;
    };
    static constexpr double kAnimationSeconds = 0.25;

    PdfPageBar(const QRectF &frame, const PdfFileDocument::Ptr &document);
    ~PdfPageBar() override;

    // The operations apply while `owner` lives.
    void setBarDelegate(QObject *owner, const Delegate &delegate) { m_delegate.set(owner, delegate); }

    // Shows the document's current page.
    void updatePagebar();
    void hidePagebar();
    void showPagebar();

    Slider *slider() const { return m_slider; }
    Label *pageNumberLabel() const { return m_pageNumberLabel; }

    void layoutSubviews() override;
    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    int pageAtSlider() const;
    void showNumber(int page);

    GuardedDelegate<Delegate> m_delegate;
    PdfFileDocument::Ptr m_document;
    Slider *m_slider = nullptr;
    Label *m_pageNumberLabel = nullptr;
};
