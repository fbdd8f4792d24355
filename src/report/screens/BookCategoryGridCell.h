#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/table/TableViewCell.h"

#include <QList>

#include <memory>

class BookCategoryGridCellDelegate;
class BookIdentifyModel;
class BookItemView;

// A row of the category grid: up to three books on a white card. The first row's card has its
// upper corners rounded and the last row's its lower ones, so that the rows make one card.
// The last row is made from its own layout ("BookCategoryGridBottomCell"), a little taller.
class BookCategoryGridCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookCategoryGridCell)

public:
    static constexpr double rowHeight = 165;
    static constexpr double bottomRowHeight = 185;
    static constexpr double cardCornerRadius = 2;
    static QString identifier() { return QStringLiteral("BookCategoryGridCell"); }
    static QString bottomIdentifier() { return QStringLiteral("BookCategoryGridBottomCell"); }

    explicit BookCategoryGridCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~BookCategoryGridCell() override;

    View *gridContentView() const { return m_gridContentView; }
    View *firstGridContentView() const { return m_slots.value(0); }
    View *secondyGridContentView() const { return m_slots.value(1); }
    View *thirdGridContentView() const { return m_slots.value(2); }
    BookItemView *firstItemView() const { return m_items.value(0); }
    BookItemView *secondItemView() const { return m_items.value(1); }
    BookItemView *thirdItemView() const { return m_items.value(2); }
    // Not owned; a QObject one is forgotten when it is destroyed.
    BookCategoryGridCellDelegate *cellDelegate() const { return m_cellDelegate.get(); }
    void setCellDelegate(BookCategoryGridCellDelegate *delegate) { m_cellDelegate.reset(delegate); }

    // One to three books; the slots without a book show none.
    void configWithBookIdentifyArr(const QList<std::shared_ptr<BookIdentifyModel>> &books, bool isTop, bool isBottom);
    // The view to keep in the slot: made when missing and given the book, or hidden for none.
    BookItemView *configItemView(BookItemView *itemView, View *containView, const std::shared_ptr<BookIdentifyModel> &book);
    void configBorderCorner(bool isTop, bool isBottom);
    void itemTapped(View *view);

private:
    View *m_gridContentView = nullptr;
    QList<View *> m_slots;
    // Children of their slots: they live as long as the row.
    QList<BookItemView *> m_items{nullptr, nullptr, nullptr};
    GuardedRef<BookCategoryGridCellDelegate> m_cellDelegate;
};
