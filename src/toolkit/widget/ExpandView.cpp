#include "toolkit/widget/ExpandView.h"

#include "toolkit/widget/ExpandCell.h"
#include "toolkit/widget/ExpandViewDataSource.h"

#include <algorithm>
#include <utility>

ExpandView::ExpandView(const QRectF &frame)
    : View(frame)
{
    setupStuffs();
}

ExpandView::~ExpandView()
{
    // Cells waiting for reuse are off the strip, so nothing else deletes them.
    for (auto &stack : m_reusePool) {
        for (const QPointer<ExpandCell> &cell : stack) {
            if (cell && !cell->superview())
                delete cell.data();
        }
    }
}

void ExpandView::awakeFromNib()
{
    View::awakeFromNib();
    setupStuffs();
}

void ExpandView::setupStuffs()
{
    m_viewsUseing.clear();
    m_reusePool.clear();
    m_autoFitContent = true;
}

void ExpandView::setDataSource(ExpandViewDataSource *dataSource)
{
    m_ownedDataSource.reset();
    m_dataSource.reset(dataSource);
    setNeedsLayout();
}

void ExpandView::setDataSource(std::shared_ptr<ExpandViewDataSource> dataSource)
{
    setDataSource(dataSource.get());
    m_ownedDataSource = std::move(dataSource);
}

void ExpandView::setPlaceholder(View *placeholder)
{
    m_placeholder = placeholder;
    setNeedsLayout();
}

QList<ExpandCell *> ExpandView::viewsUseing() const
{
    QList<ExpandCell *> cells;
    for (const QPointer<ExpandCell> &cell : m_viewsUseing) {
        if (cell)
            cells.append(cell);
    }
    return cells;
}

int ExpandView::reusableCount(const QString &identifier) const
{
    int count = 0;
    for (const QPointer<ExpandCell> &cell : m_reusePool.value(identifier)) {
        if (cell)
            ++count;
    }
    return count;
}

QList<QPointer<ExpandCell>> &ExpandView::reuseQueueForIdentier(const QString &identifier)
{
    return m_reusePool[identifier];
}

void ExpandView::reloadData()
{
    pushCellsToReuseStack();
    setNeedsLayout();
}

ExpandCell *ExpandView::dequeueCellWithIdenifier(const QString &identifier)
{
    QList<QPointer<ExpandCell>> &stack = reuseQueueForIdentier(identifier);
    while (!stack.isEmpty()) {
        if (ExpandCell *cell = stack.takeLast())
            return cell;
    }
    return nullptr;
}

void ExpandView::pushCellToUseingStack(ExpandCell *cell)
{
    if (cell)
        m_viewsUseing.append(cell);
}

void ExpandView::pushCellsToReuseStack()
{
    for (const QPointer<ExpandCell> &cell : std::exchange(m_viewsUseing, {})) {
        if (!cell)
            continue;
        reuseQueueForIdentier(cell->identifier()).append(cell);
        cell->removeFromSuperview();
    }
}

int ExpandView::numberOfViews() const
{
    ExpandViewDataSource *source = dataSource();
    return source ? std::max(0, source->expandViewNumberOfViews()) : 0;
}

double ExpandView::paddingForSubViews() const
{
    ExpandViewDataSource *source = dataSource();
    return source ? source->expandViewPaddingForSubView().value_or(0) : 0;
}

double ExpandView::heightForSubView() const
{
    return bounds().height();
}

double ExpandView::widthForSubView() const
{
    return bounds().height();
}

void ExpandView::layoutSubviews()
{
    View::layoutSubviews();
    // The cells of the pass before go back to their stacks first, so a data source that
    // dequeues reuses them; they stay on the strip meanwhile. Taking them off and putting them
    // back would ask for another pass every time, and the strip would never settle.
    const QList<QPointer<ExpandCell>> previous = std::exchange(m_viewsUseing, {});
    for (const QPointer<ExpandCell> &cell : previous) {
        if (cell)
            reuseQueueForIdentier(cell->identifier()).append(cell);
    }
    ExpandViewDataSource *source = dataSource();
    const int count = numberOfViews();
    const double gap = paddingForSubViews();
    const double side = heightForSubView();
    const double start = m_placeholder ? gap + m_placeholder->frame().right() : 0;
    for (int i = 0; i < count && source; ++i) {
        ExpandCell *cell = source->expandView(this, i);
        if (!cell)
            continue;
        for (auto &stack : m_reusePool)
            stack.removeAll(cell);
        pushCellToUseingStack(cell);
        if (cell->superview() != this)
            addSubview(cell);
        cell->setFrame(QRectF(start + (gap + side) * i, 0, side, side));
    }
    // Cells of the pass before that this one did not use leave the strip.
    for (const QPointer<ExpandCell> &cell : previous) {
        if (cell && !m_viewsUseing.contains(cell) && cell->superview() == this)
            cell->removeFromSuperview();
    }
    // A data source that makes new cells every time leaves the old ones waiting; no more
    // wait than the strip could use.
    for (auto &stack : m_reusePool) {
        stack.removeAll(nullptr);
        while (stack.size() > count) {
            ExpandCell *oldest = stack.takeFirst();
            if (oldest && !oldest->superview())
                oldest->deleteLater();
        }
    }
    if (m_autoFitContent)
        sizeToFit();
}

QSizeF ExpandView::sizeThatFits(const QSizeF &) const
{
    double right = 0;
    double bottom = 0;
    for (const View *subview : subviews()) {
        const QRectF frame = subview->frame();
        right = std::max(right, frame.right());
        bottom = std::max(bottom, frame.bottom());
    }
    return QSizeF(right, bottom);
}
