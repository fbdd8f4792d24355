#include "blog/screens/NestBlogCell.h"

#include "blog/screens/SubBlogView.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/table/TableView.h"

NestBlogCell::NestBlogCell(CellStyle style, const QString &reuseIdentifier)
    : BaseBlogCell(style, reuseIdentifier)
{
}

NestBlogCell::~NestBlogCell() = default;

void NestBlogCell::awakeFromNib()
{
    BaseBlogCell::awakeFromNib();
    m_subBlogView = new SubBlogView(QRectF(lblContent()->frame().left(), 0, lblContent()->frame().width(), 60));
    TableView::awakeTree(m_subBlogView);
    rootView()->addSubview(m_subBlogView);
}

void NestBlogCell::prepareForReuse()
{
    BaseBlogCell::prepareForReuse();
    if (m_subBlogView)
        m_subBlogView->prepareForReuse();
}

void NestBlogCell::layoutSubviews()
{
    BaseBlogCell::layoutSubviews();
    if (!m_subBlogView)
        return;
    const QRectF text = lblContent()->frame();
    QRectF frame(text.left(), text.bottom(), m_subBlogView->frame().width(),
                 double(m_subBlogView->heightForData(m_subBlogView->subBlogViewModel().get())));
    const double cardWidth = rootView()->frame().width();
    if (frame.right() > cardWidth)
        frame.setWidth(cardWidth - frame.left() - 5);
    m_subBlogView->setFrame(frame);
}

float NestBlogCell::heightForData(const BlogCellModel &model) const
{
    float height = BaseBlogCell::heightForData(model);
    if (m_subBlogView)
        height += m_subBlogView->heightForData(m_subBlogView->subBlogViewModel().get());
    return height;
}
