#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/TableViewCell.h"

#include <QList>
#include <QPointer>

#include <memory>

class BookCategoryHorizontalListDelegate;
class BookCategoryModel;
class BookIdentifyModel;
class BookItemView;
class Button;
class Label;
class ScrollView;

// A category of books as a row: its name and "显示全部" over a strip of covers that scrolls
// sideways. The strip tells the delegate where it moved, and is put back where the delegate
// remembers it for the row. Only the covers in and beside the strip's visible part are
// filled and shown, the others as the strip comes near them: a row scrolled into the list
// costs the few covers a user sees, not its whole category.
class BookCategoryHorizontalListCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookCategoryHorizontalListCell)

public:
    static constexpr double rowHeight = 210;
    static constexpr double titleBandHeight = 36;
    static constexpr double itemLeft = 12.5;
    static constexpr double itemStep = 93.5;
    static constexpr double itemWidth = 81;
    static QString identifier() { return QStringLiteral("BookCetegoryListCellIdentify"); }

    explicit BookCategoryHorizontalListCell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QString());
    ~BookCategoryHorizontalListCell() override;

    std::shared_ptr<BookCategoryModel> bookCategory() const { return m_bookCategory; }
    IndexPath indexPath() const { return m_indexPath; }
    // Not owned; a QObject one is forgotten when it is destroyed.
    BookCategoryHorizontalListDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(BookCategoryHorizontalListDelegate *delegate) { m_delegate.reset(delegate); }
    ScrollView *scrollView() const { return m_scrollView; }
    Label *titleLabel() const { return m_titleLabel; }
    Button *showMoreBtn() const { return m_showMoreBtn; }
    // The covers shown (those in and beside the visible part of the strip), left to right.
    QList<BookItemView *> itemViews() const;

    void updateCategory(const std::shared_ptr<BookCategoryModel> &category, const IndexPath &indexPath);
    void showMoreClikc();
    void itemTapped(View *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeStrip();
    void makeItemViews(qsizetype count);
    void showItemsNearOffset();
    void makeTitle();
    void makeShowMoreButton();

    std::shared_ptr<BookCategoryModel> m_bookCategory;
    IndexPath m_indexPath;
    GuardedRef<BookCategoryHorizontalListDelegate> m_delegate;
    ScrollView *m_scrollView = nullptr;
    Label *m_titleLabel = nullptr;
    Button *m_showMoreBtn = nullptr;
    QList<std::shared_ptr<BookIdentifyModel>> m_books;
    // Covers made for the strip so far, one a place, so that a reused row makes no views again
    // and the keyboard meets them in the books' order. Those of [m_firstShown, m_endShown)
    // show their places' books; the others are hidden.
    QList<QPointer<BookItemView>> m_itemViews;
    qsizetype m_firstShown = 0;
    qsizetype m_endShown = 0;
    bool m_filling = false;
};
