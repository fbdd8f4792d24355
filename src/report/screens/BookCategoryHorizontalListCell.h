#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/TableViewCell.h"

#include <QList>
#include <QPointer>

#include <memory>

class BookCategoryHorizontalListDelegate;
class BookCategoryModel;
class BookItemView;
class Button;
class Label;
class ScrollView;

// A category of books as a row: its name and "显示全部" over a strip of covers that scrolls
// sideways. The strip tells the delegate where it moved, and is put back where the delegate
// remembers it for the row.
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
    // The covers shown, left to right.
    QList<BookItemView *> itemViews() const;

    void updateCategory(const std::shared_ptr<BookCategoryModel> &category, const IndexPath &indexPath);
    void showMoreClikc();
    void itemTapped(View *view);

private:
    void makeStrip();
    void makeTitle();
    void makeShowMoreButton();

    std::shared_ptr<BookCategoryModel> m_bookCategory;
    IndexPath m_indexPath;
    GuardedRef<BookCategoryHorizontalListDelegate> m_delegate;
    ScrollView *m_scrollView = nullptr;
    Label *m_titleLabel = nullptr;
    Button *m_showMoreBtn = nullptr;
    // Covers made for the strip so far; a row shows the first ones and keeps the rest hidden,
    // so that a reused row makes no views again.
    QList<QPointer<BookItemView>> m_itemViews;
    int m_shownItems = 0;
    bool m_filling = false;
};
