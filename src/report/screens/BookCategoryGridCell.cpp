/*
 * Lays three fixed slots on a white card and fills them from a list of books whenever the row is
 * configured. The slots are made once in the constructor, whereas a cover is made when its slot
 * first receives a book, then kept and refilled or hidden as the row is reused. A tap goes from
 * the cover to itemTapped, which passes it to the cell's delegate if there is one.
 */
#include "report/screens/BookCategoryGridCell.h"

#include "report/data/BookIdentifyModel.h"
#include "report/screens/BookCategoryGridCellDelegate.h"
#include "report/screens/BookItemView.h"
#include "toolkit/view/ViewRoundCorner.h"

namespace {

constexpr double kGridCardInset = 7;
constexpr double kGridSlotWidth = 81;
constexpr double kGridSlotHeight = 146;
constexpr double kGridSlotTop = 10;

} // namespace

BookCategoryGridCell::BookCategoryGridCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    // The reuse identifier alone decides the height, so a row must be made with the identifier it
    // is registered under.
    const double height = reuseIdentifier == bottomIdentifier() ? bottomRowHeight : rowHeight;
    setFrame(QRectF(0, 0, 375, height));
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(SelectionStyle::None);
    m_gridContentView = new View(QRectF(kGridCardInset, 0, 375 - 2 * kGridCardInset, height));
    m_gridContentView->setBackgroundColor(Qt::white);
    const double card = m_gridContentView->frame().width();
    // The width the slots leave free is split into four equal gaps: (361 - 243) / 4 = 29.5, which
    // puts the slots at 29.5, 140 and 250.5.
    const double gap = (card - 3 * kGridSlotWidth) / 4;
    for (int i = 0; i < 3; ++i) {
        auto *slot = new View(QRectF(gap + (kGridSlotWidth + gap) * i, kGridSlotTop, kGridSlotWidth, kGridSlotHeight));
        slot->setBackgroundColor(Qt::transparent);
        m_gridContentView->addSubview(slot);
        m_slots.append(slot);
    }
    contentView()->addSubview(m_gridContentView);
}

BookCategoryGridCell::~BookCategoryGridCell() = default;

void BookCategoryGridCell::configWithBookIdentifyArr(const QList<std::shared_ptr<BookIdentifyModel>> &books,
                                                     bool isTop, bool isBottom)
{
    // All three slots are visited even for a short list, so a reused row hides the covers left
    // from its former books.
    for (int k = 0; k < 3; ++k)
        m_items[k] = configItemView(m_items.at(k), m_slots.at(k), books.size() > k ? books.at(k) : nullptr);
    configBorderCorner(isTop, isBottom);
}

BookItemView *BookCategoryGridCell::configItemView(BookItemView *itemView, View *containView,
                                                   const std::shared_ptr<BookIdentifyModel> &book)
{
    if (!book) {
        if (itemView)
            itemView->setHidden(true);
        return itemView;
    }
    if (!itemView) {
        itemView = new BookItemView(QRectF(0, 0, kGridSlotWidth, kGridSlotHeight));
        const QPointer<BookCategoryGridCell> self(this);
        itemView->addTarget(this, Control::TouchUpInside, [self](Control *tapped) {
            if (self)
                self->itemTapped(tapped);
        });
        containView->addSubview(itemView);
    }
    itemView->updateBookInfo(book);
    itemView->setHidden(false);
    return itemView;
}

void BookCategoryGridCell::configBorderCorner(bool isTop, bool isBottom)
{
    unsigned corners = 0;
    double radius = 0;
    if (isTop) {
        corners = ViewRoundCorner::TopLeft | ViewRoundCorner::TopRight;
        radius = cardCornerRadius;
    } else if (isBottom) {
        corners = ViewRoundCorner::BottomLeft | ViewRoundCorner::BottomRight;
        radius = cardCornerRadius;
    } else {
        // A middle row can reuse the cell of the first row, as both share an identifier; radius 0
        // on all corners replaces the earlier rounding.
        corners = ViewRoundCorner::AllCorners;
    }
    ViewRoundCorner::enableRoundCornerWithRectCorner(m_gridContentView, corners, radius);
}

void BookCategoryGridCell::itemTapped(View *view)
{
    auto *item = qobject_cast<BookItemView *>(view);
    if (!item)
        return;
    if (BookCategoryGridCellDelegate *listener = cellDelegate())
        listener->didSelectItemView(item);
}
