/*
 * Shifts a cell's root view by its indentation, starting from a remembered frame that reuse puts
 * back.
 */
#include "toolkit/tree/IndentBaseCell.h"

IndentBaseCell::IndentBaseCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
}

IndentBaseCell::~IndentBaseCell() = default;

void IndentBaseCell::setRootView(View *view)
{
    m_rootView = view;
    m_adjusted = false;
    if (view) {
        m_rootFrame = view->frame();
        view->setBackgroundColor(Qt::transparent);
    }
}

void IndentBaseCell::adjustIndentLayout()
{
    if (m_adjusted || !m_rootView)
        return;
    m_adjusted = true;
    // With an indentation width of 10 and level 2, the left edge moves 14 to the right and the
    // right edge stays.
    const double shift = 0.7 * indentationWidth() * indentationLevel();
    m_rootView->setFrame(m_rootFrame.adjusted(shift, 0, 0, 0));
}

void IndentBaseCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    if (m_rootView)
        m_rootView->setFrame(m_rootFrame);
    m_adjusted = false;
}
