/*
 * Links a slider value from 0 to 1 with page numbers from 1 to the page count. While the slider
 * moves, only the label and the accessibility text follow; on release the chosen page goes to the
 * delegate, and the document's own page number is not changed here. updatePagebar reads that
 * number back, so an owner moves the document first and then calls it. With no document or no
 * pages the slider and label stay null, and the methods that use them have to allow for that.
 */
#include "platform/pdf/PdfPageBar.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

#include <QPainter>

#include <cmath>

PdfPageBar::PdfPageBar(const QRectF &frame, const PdfFileDocument::Ptr &document)
    : View(frame)
    , m_document(document)
{
    setBackgroundColor(Qt::transparent);
    setAutoresizingMask(FlexibleWidth | FlexibleTopMargin);
    if (!m_document || m_document->pageCount() < 1)
        return;
    m_slider = new Slider;
    m_slider->setAccessibilityLabel(QStringLiteral("%1 / %2").arg(1).arg(m_document->pageCount()));
    addSubview(m_slider);
    m_pageNumberLabel = new Label;
    m_pageNumberLabel->setFont(Font::systemFont(13));
    m_pageNumberLabel->setTextAlignment(Qt::AlignCenter);
    m_pageNumberLabel->setTextColor(Qt::white);
    m_pageNumberLabel->setBackgroundColor(QColor(0, 0, 0, 120));
    m_pageNumberLabel->setCornerRadius(4);
    addSubview(m_pageNumberLabel);
    m_slider->setEnabled(m_document->pageCount() > 1);
    m_slider->addTarget(this, Control::ValueChanged, [this](Control *) { showNumber(pageAtSlider()); });
    // Releasing on the current page sends nothing but puts the slider back on that page's exact
    // position. With 10 pages and page 3 current, a release at 0.25 still rounds to page 3, and
    // the slider returns to 2/9.
    m_slider->addTarget(this, Control::TouchUpInside | Control::TouchUpOutside, [this](Control *) {
        const int page = pageAtSlider();
        if (m_document && page != m_document->pageNumber())
            m_delegate.tell(&Delegate::gotoPage, this, page);
        else
            updatePagebar();
    });
    updatePagebar();
    layoutSubviews();
}

PdfPageBar::~PdfPageBar() = default;

// Rounds to the nearest page: with 10 pages, 0.5 gives 4.5, which rounds to 5, so page 6. The
// early return also covers the null slider, which goes with having no pages.
int PdfPageBar::pageAtSlider() const
{
    const int count = m_document ? m_document->pageCount() : 0;
    if (count < 2)
        return 1;
    return 1 + int(std::lround(m_slider->value() * (count - 1)));
}

void PdfPageBar::showNumber(int page)
{
    if (!m_pageNumberLabel)
        return;
    const QString text = QStringLiteral("%1 / %2").arg(page).arg(m_document->pageCount());
    m_pageNumberLabel->setText(text);
    m_slider->setAccessibilityLabel(text);
}

void PdfPageBar::updatePagebar()
{
    if (!m_slider || !m_document)
        return;
    const int count = m_document->pageCount();
    // setPageNumber accepts any number, so the page is brought into range before it becomes a
    // slider position.
    const int page = std::clamp(m_document->pageNumber(), 1, count);
    // A single page would make this 0 / 0, hence the separate case.
    m_slider->setValue(count > 1 ? double(page - 1) / (count - 1) : 0);
    showNumber(page);
}

void PdfPageBar::hidePagebar()
{
    if (alpha() <= 0)
        return;
    Animator::animate(kAnimationSeconds, [this] { setAlpha(0); }, {}, Animator::Curve::Linear);
}

void PdfPageBar::showPagebar()
{
    if (alpha() >= 1)
        return;
    // The page may have changed while the bar was hidden, so it is refreshed before the fade
    // begins.
    updatePagebar();
    Animator::animate(kAnimationSeconds, [this] { setAlpha(1); }, {}, Animator::Curve::Linear);
}

void PdfPageBar::layoutSubviews()
{
    if (!m_slider)
        return;
    const QRectF box = bounds();
    m_pageNumberLabel->setFrame(QRectF(box.center().x() - 40, 4, 80, 20));
    // The 32 is a margin of 16 on each side; a narrower bar gets a slider of width zero, not a
    // negative one.
    m_slider->setFrame(QRectF(16, 28, std::max(0.0, box.width() - 32), 30));
}

void PdfPageBar::drawRect(QPainter &painter, const QRectF &)
{
    painter.fillRect(bounds(), QColor(250, 250, 250, 220));
    painter.setPen(QColor(0, 0, 0, 60));
    painter.drawLine(bounds().topLeft() + QPointF(0, 0.5), bounds().topRight() + QPointF(0, 0.5));
}
