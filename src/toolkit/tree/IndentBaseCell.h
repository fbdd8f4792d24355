#pragma once

#include "platform/ui/table/TableViewCell.h"

#include <QPointer>
#include <QRectF>

// The base of tree-row cells: the content sits in `rootView`, which moves right with the
// row's indentation level and narrows by as much, so deeper rows keep their right edge.
class IndentBaseCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndentBaseCell)

public:
    explicit IndentBaseCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~IndentBaseCell() override;

    View *rootView() const { return m_rootView.data(); }
    // Notes the view's frame as the unindented one and clears its background.
    void setRootView(View *view);

    // Moves the root view by 0.7 × indentation width × level, once until the cell is reused.
    void adjustIndentLayout();

    void prepareForReuse() override;

private:
    QPointer<View> m_rootView;
    QRectF m_rootFrame;
    bool m_adjusted = false;
};
