/*
 * Measures a row by filling the cell and finding the lowest edge among its visible views. The
 * layout's frames are recorded once on loading and put back before each fill, so moves made for
 * one object do not add up over the next. Restoring walks the recorded list with a shared index,
 * which its callers set back to 0 afterwards.
 */
#include "toolkit/list/CalculateHeightCell.h"

#include <QScopedValueRollback>

CalculateHeightCell::CalculateHeightCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
}

CalculateHeightCell::~CalculateHeightCell() = default;

void CalculateHeightCell::awakeFromNib()
{
    TableViewCell::awakeFromNib();
    m_arrRawSubViewFrames.clear();
    m_arrNewSubViewFrames.clear();
    m_subViewIdx = 0;
    storeSubViewFrame();
}

void CalculateHeightCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    restoreSubViewFrame();
    m_subViewIdx = 0;
    m_arrNewSubViewFrames.clear();
}

void CalculateHeightCell::storeSubViewFrame()
{
    recursionStoreSubViewFrame(contentView());
}

void CalculateHeightCell::restoreSubViewFrame()
{
    recursionRestoreSubViewFrame(contentView());
}

void CalculateHeightCell::recursionStoreSubViewFrame(View *view)
{
    if (!view)
        return;
    for (View *subview : view->subviews())
        m_arrRawSubViewFrames.append(subview->frame());
}

// Frames are matched to subviews by position alone, so the subviews' order must stay as it was
// when stored. With 3 frames and 4 subviews, the fourth keeps its current frame.
void CalculateHeightCell::recursionRestoreSubViewFrame(View *view)
{
    if (!view)
        return;
    for (View *subview : view->subviews()) {
        if (m_subViewIdx < 0 || m_subViewIdx >= m_arrRawSubViewFrames.size())
            break;
        subview->setFrame(m_arrRawSubViewFrames.at(m_subViewIdx));
        ++m_subViewIdx;
    }
}

void CalculateHeightCell::updateCellWithObject(KWCellObject *)
{
}

bool CalculateHeightCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    restoreSubViewFrame();
    m_subViewIdx = 0;
    updateCellWithObject(object);
    return true;
}

float CalculateHeightCell::rowHeightWithObj(KWCellObject *object)
{
    if (!m_arrRawSubViewFrames.isEmpty()) {
        m_subViewIdx = 0;
        restoreSubViewFrame();
        m_subViewIdx = 0;
    }
    // Set only around the fill and put back on leaving, so an override of updateCellWithObject can
    // tell measuring from showing.
    const QScopedValueRollback measuring(m_measuring, true);
    updateCellWithObject(object);
    return float(calculatedContentHeightFromSubviewFrames());
}

float CalculateHeightCell::minHeightFromSubViewFrames()
{
    m_arrNewSubViewFrames.clear();
    subViewFrame(contentView());
    // The union starts from the empty rectangle at the origin, so the answer is never below 0.
    float bottom = 0;
    // Frames at y 10 with height 20 and y 40 with height 30 give 70, which the default margin
    // turns into a row of 75.
    for (const QRectF &frame : m_arrNewSubViewFrames)
        bottom = std::max(bottom, float(frame.y()) + float(frame.height()));
    return bottom;
}

void CalculateHeightCell::subViewFrame(View *view)
{
    if (!view)
        return;
    collect(view, -view->bounds().topLeft());
}

void CalculateHeightCell::collect(View *view, const QPointF &origin)
{
    // `origin` is where the holder's coordinates start in the content view's.
    for (View *subview : view->subviews()) {
        // Skipping a hidden view skips everything inside it too.
        if (subview->isHidden())
            continue;
        const QRectF frame = subview->frame().translated(origin);
        m_arrNewSubViewFrames.append(frame);
        // A child at y 10 in a holder at y 40 counts as 50; subtracting the holder's bounds origin
        // allows for scrolled content.
        collect(subview, frame.topLeft() - subview->bounds().topLeft());
    }
}

double CalculateHeightCell::calculatedContentHeightFromSubviewFrames()
{
    return double(minHeightFromSubViewFrames() + 5.0f);
}
