#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

#include <functional>

class Button;
class IndexPath;
class Label;
class TableView;

// Says that the user has no learning arrangement, with a button to go and look for courses.
class LearningNoDataCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LearningNoDataCell)

public:
    static constexpr double rowHeight = 113;

    explicit LearningNoDataCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~LearningNoDataCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *) override { return true; }
    // The button's action: runs gotoLookBlock when one is set.
    void actionLook();

    Label *lblMessage() const { return m_lblMessage; }
    Button *btnLook() const { return m_btnLook; }

    std::function<void()> gotoLookBlock;

private:
    Label *m_lblMessage = nullptr;
    Button *m_btnLook = nullptr;
};
