/*
 * Fills a reusable row with a title, a button and a sideways strip of book covers, all made on
 * first use by updateCategory and kept afterwards. The strip has one place per book, and
 * m_itemViews holds the cover for each place. Both updateCategory and scrolling end in
 * showItemsNearOffset, which works out from the strip's offset which places need their books and
 * hides the rest. Scroll positions, taps on covers and taps on the button go to the delegate,
 * which also supplies the offset to restore when the row is filled again.
 */
#include "report/screens/BookCategoryHorizontalListCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewDropShadow.h"
#include "report/data/BookCategoryModel.h"
#include "report/screens/BookCategoryHorizontalListDelegate.h"
#include "report/screens/BookItemView.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace {

const QColor kBookStripTitleColour = QColor::fromRgbF(0.176f, 0.176f, 0.176f);

} // namespace

BookCategoryHorizontalListCell::BookCategoryHorizontalListCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
    setSelectionStyle(SelectionStyle::None);
}

BookCategoryHorizontalListCell::~BookCategoryHorizontalListCell() = default;

QList<BookItemView *> BookCategoryHorizontalListCell::itemViews() const
{
    QList<BookItemView *> shown;
    for (qsizetype i = m_firstShown; i < m_endShown && i < m_itemViews.size(); ++i)
        shown.append(m_itemViews.at(i));
    return shown;
}

void BookCategoryHorizontalListCell::makeStrip()
{
    const QRectF bounds = this->bounds();
    m_scrollView = new ScrollView(QRectF(0, titleBandHeight, bounds.width(), bounds.height() - titleBandHeight));
    m_scrollView->setBackgroundColor(Qt::white);
    // The strip itself does not clip, so its shadow can be drawn outside its bounds; the cell
    // clips at the row's edge instead.
    m_scrollView->setClipsToBounds(false);
    m_scrollView->setCornerRadius(0);
    ViewShadow shadow;
    shadow.offset = QSizeF(3, 3);
    shadow.radius = 2;
    shadow.opacity = 0.5;
    ViewDropShadow::setShadow(m_scrollView, shadow);
    m_scrollView->setAccessibilityLabel(QStringLiteral("书籍"));
    const QPointer<BookCategoryHorizontalListCell> self(this);
    ScrollView::Delegate scrolling;
    scrolling.didScroll = [self](ScrollView *strip) {
        // While the row is filled the strip moves for the row's new books, not by the user; the
        // covers are put in place once it stands.
        if (!self || self->m_filling)
            return;
        self->showItemsNearOffset();
        if (self->delegate())
            self->delegate()->didScrollToX(strip->contentOffset().x(), self->m_indexPath);
    };
    m_scrollView->setDelegate(this, scrolling);
    contentView()->addSubview(m_scrollView);
}

void BookCategoryHorizontalListCell::makeTitle()
{
    const double width = bounds().width();
    m_titleLabel = new Label(QRectF(8, 0, width, titleBandHeight));
    m_titleLabel->setFont(Font::systemFont(15));
    m_titleLabel->setTextColor(kBookStripTitleColour);
    m_titleLabel->setBackgroundColor(Qt::transparent);
    // A single space gives sizeToFit a line to measure, so the label's height is known before any
    // name is set.
    m_titleLabel->setText(QStringLiteral(" "));
    m_titleLabel->sizeToFit();
    const double fitted = m_titleLabel->frame().height();
    // The factor 0.6 sets the title a little below the middle of the band: a fitted height of 18
    // gives y = 10.8, where centring would give 9. The width leaves room for the 50-wide button
    // and two margins of 8.
    m_titleLabel->setFrame(QRectF(8, (titleBandHeight - fitted) * 0.6, width - 50 - 16, fitted));
    contentView()->addSubview(m_titleLabel);
}

void BookCategoryHorizontalListCell::makeShowMoreButton()
{
    m_showMoreBtn = new Button(QRectF(0, 0, 50, 30));
    m_showMoreBtn->setTitle(QStringLiteral("显示全部"));
    m_showMoreBtn->setTitleColor(kBookStripTitleColour);
    m_showMoreBtn->titleLabel()->setFont(Font::systemFont(12));
    m_showMoreBtn->setAccessibilityLabel(QStringLiteral("显示全部"));
    // The title must exist by now, as the button takes its vertical centre. In a 375-wide row the
    // button spans 317 to 367, starting just where the title ends.
    m_showMoreBtn->setCenter(QPointF(bounds().width() - 25 - 8, m_titleLabel->center().y()));
    m_showMoreBtn->addTarget(this, Control::TouchUpInside, [this](Control *) { showMoreClikc(); });
    contentView()->addSubview(m_showMoreBtn);
}

void BookCategoryHorizontalListCell::makeItemViews(qsizetype count)
{
    const double height = m_scrollView->bounds().height();
    const QPointer<BookCategoryHorizontalListCell> self(this);
    for (qsizetype i = 0; i < count; ++i) {
        // Places that already have a cover are kept, and one whose cover was destroyed gets a new
        // one at the same index. The list never shrinks, so a shorter category leaves spare covers
        // hidden at the end.
        if (i < m_itemViews.size() && m_itemViews.at(i))
            continue;
        auto *item = new BookItemView(QRectF(itemLeft + itemStep * double(i), 10, itemWidth, height));
        item->setHidden(true);
        item->addTarget(this, Control::TouchUpInside, [self](Control *tapped) {
            if (self)
                self->itemTapped(tapped);
        });
        // Lets eventFilter see when the cover receives keyboard focus.
        item->installEventFilter(this);
        m_scrollView->addSubview(item);
        if (i < m_itemViews.size())
            m_itemViews[i] = item;
        else
            m_itemViews.append(item);
    }
}

void BookCategoryHorizontalListCell::showItemsNearOffset()
{
    if (!m_scrollView)
        return;
    // The places within a cover's step of the visible part: a cover the user drags in, or the
    // next one the keyboard goes to, is ready.
    const double left = m_scrollView->contentOffset().x() - itemStep;
    const double right = m_scrollView->contentOffset().x() + m_scrollView->bounds().width() + itemStep;
    const qsizetype count = std::min(m_books.size(), m_itemViews.size());
    // First is the first place whose right edge lies past left, and end is one past the last place
    // that starts before right. With 20 books, a 375-wide strip and offset 935, left is 841.5 and
    // right 1403.5, giving 9 to 15: covers 10 to 13 are in view, with 9 and 14 ready beside them.
    // Clamping keeps both within the books, and with no books both are 0.
    const qsizetype first = std::clamp<qsizetype>(qsizetype(std::floor((left - itemLeft - itemWidth) / itemStep)) + 1, 0, count);
    const qsizetype end = std::clamp<qsizetype>(qsizetype(std::ceil((right - itemLeft) / itemStep)), first, count);
    // Covers of the former range are hidden before the new range is stored, since m_firstShown and
    // m_endShown are the only record of what is showing.
    for (qsizetype i = m_firstShown; i < m_endShown && i < m_itemViews.size(); ++i) {
        if ((i < first || i >= end) && m_itemViews.at(i))
            m_itemViews.at(i)->setHidden(true);
    }
    for (qsizetype i = first; i < end; ++i) {
        BookItemView *item = m_itemViews.at(i);
        if (!item)
            continue;
        // A cover that already holds this very book is not filled again, which keeps repeated
        // scroll events cheap. The test compares pointers, so a changed book behind the same
        // pointer is not noticed here.
        if (item->bookIdentify() != m_books.at(i) || !item->bookIdentify())
            item->updateBookInfo(m_books.at(i));
        item->setHidden(false);
    }
    m_firstShown = first;
    m_endShown = end;
}

bool BookCategoryHorizontalListCell::eventFilter(QObject *watched, QEvent *event)
{
    // A cover the keyboard moves to comes into view, and with it the next ones.
    if (event->type() == QEvent::FocusIn && m_scrollView) {
        // Moving the strip leads to didScroll, which fills the covers beside the focused one. The
        // event is still passed on, so the cover handles its focus as usual.
        if (auto *item = qobject_cast<BookItemView *>(watched); item && item->superview() == m_scrollView)
            m_scrollView->scrollRectToVisible(item->frame(), false);
    }
    return TableViewCell::eventFilter(watched, event);
}

void BookCategoryHorizontalListCell::updateCategory(const std::shared_ptr<BookCategoryModel> &category,
                                                    const IndexPath &indexPath)
{
    m_bookCategory = category;
    m_indexPath = indexPath;
    if (!m_scrollView)
        makeStrip();
    // From here until the covers are placed, didScroll is ignored; otherwise restoring the offset
    // would be reported to the delegate as a scroll of this row.
    m_filling = true;

    // A null category gives an empty strip and an empty title, so nothing of the row's former
    // content stays visible.
    m_books = category ? category->book_list : QList<BookIdentifyModel::Ptr>();
    makeItemViews(m_books.size());
    const double height = m_scrollView->bounds().height();
    // The width is set before the offset is restored, so the offset applies to the new books'
    // strip. Ten books give 960, which leaves 25 after the last cover's right edge at 935.
    m_scrollView->setContentSize(QSizeF(itemStep * double(m_books.size()) + 25, height));
    if (BookCategoryHorizontalListDelegate *listener = delegate()) {
        if (const std::optional<double> offset = listener->cellLatstScroll(indexPath))
            m_scrollView->setContentOffset(QPointF(*offset, 0));
    }
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setDecelerationRate(ScrollView::decelerationRateFast);
    // Called directly because didScroll does nothing during filling, and a strip whose offset
    // stays the same still needs its new books.
    showItemsNearOffset();
    m_filling = false;

    if (!m_titleLabel)
        makeTitle();
    m_titleLabel->setText(category ? category->catalog_name : QString());
    m_titleLabel->setAccessibilityLabel(m_titleLabel->text());
    // Comes after the title is made, because the button is aligned to it.
    if (!m_showMoreBtn)
        makeShowMoreButton();
}

void BookCategoryHorizontalListCell::showMoreClikc()
{
    if (BookCategoryHorizontalListDelegate *listener = delegate())
        listener->didClickShowMore(m_bookCategory);
}

void BookCategoryHorizontalListCell::itemTapped(View *view)
{
    auto *item = qobject_cast<BookItemView *>(view);
    if (!item)
        return;
    if (BookCategoryHorizontalListDelegate *listener = delegate())
        listener->didSelectItemView(item);
}
