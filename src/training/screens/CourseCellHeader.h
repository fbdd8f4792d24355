/*
 * Declares the section header cell, which takes its title, button and action from a
 * CourseCellHeaderObj at each update.
 */
#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

#include <functional>

class Button;
class IndexPath;
class Label;
class TableView;

// The header row of a course section: its title, and its object's button when it has one.
class CourseCellHeader : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseCellHeader)

public:
    static constexpr double rowHeight = 37;

    explicit CourseCellHeader(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseCellHeader() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *object) override;

    Label *lblTitle() const { return m_lblTitle; }
    Button *btnAction() const { return m_btnAction; }

    // Overwritten at each update from a CourseCellHeaderObj, so a block set directly on the cell
    // lasts only until then. While it is empty a tap does nothing.
    std::function<void()> actionBlock;

private:
    Label *m_lblTitle = nullptr;
    Button *m_btnAction = nullptr;
};
