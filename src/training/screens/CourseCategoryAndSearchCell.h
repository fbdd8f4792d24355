/*
 * Declares a row that reports taps through callbacks on the cell itself, not through its row
 * object.
 */
#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

#include <functional>

class Button;
class IndexPath;
class TableView;

// A row of two buttons: "课程分类" runs `onFindByCategory`, "课程搜索" runs `onSearch`, each
// only when set.
class CourseCategoryAndSearchCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseCategoryAndSearchCell)

public:
    // Includes the gap of 8 below the white part; the buttons are 64 high.
    static constexpr double rowHeight = 72;

    explicit CourseCategoryAndSearchCell(CellStyle style = CellStyle::Default,
                                         const QString &reuseIdentifier = QString());
    ~CourseCategoryAndSearchCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *) override { return true; }

    Button *btnCategory() const { return m_btnCategory; }
    Button *btnSearch() const { return m_btnSearch; }

    void actionCategory();
    void actionSearch();

    // Both callbacks have to be set on the cell. shouldUpdateCellWithObject leaves them alone, so
    // a reused cell keeps those it was last given.
    std::function<void()> onFindByCategory;
    std::function<void()> onSearch;

private:
    Button *m_btnCategory = nullptr;
    Button *m_btnSearch = nullptr;
};
