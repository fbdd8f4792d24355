/*
 * Hosts one block view filling the content view and hands it the block and object of the row being
 * shown. The same block also answers the row's height, through a static call that needs no cell.
 */
#include "toolkit/list/KWDrawRectBlockCell.h"

#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWDrawRectBlockCellObject.h"
#include "toolkit/list/KWDrawRectBlockView.h"

KWDrawRectBlockCell::KWDrawRectBlockCell(CellStyle, const QString &reuseIdentifier)
    : TableViewCell(CellStyle::Default, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::Blue);
    m_blockView = new KWDrawRectBlockView(contentView()->bounds());
    m_blockView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    // A resized view is drawn again instead of having its old drawing stretched.
    m_blockView->setContentMode(ContentMode::Redraw);
    contentView()->addSubview(m_blockView);
}

KWDrawRectBlockCell::~KWDrawRectBlockCell() = default;

bool KWDrawRectBlockCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    if (auto *drawn = qobject_cast<KWDrawRectBlockCellObject *>(object)) {
        m_blockView->setBlock(drawn->block());
        m_blockView->setObject(drawn->object());
    }
    m_blockView->setCell(this);
    m_blockView->setNeedsDisplay();
    return true;
}

double KWDrawRectBlockCell::heightForObject(KWCellObject *object, const IndexPath &, TableView *tableView)
{
    auto *drawn = qobject_cast<KWDrawRectBlockCellObject *>(object);
    if (!drawn || !drawn->block())
        return 0;
    const QRectF bounds = tableView ? tableView->bounds() : QRectF();
    // When measuring, the first and last arguments are null, so a block must answer its height
    // without using either.
    return drawn->block()(nullptr, bounds, drawn->object(), nullptr);
}
