#pragma once

#include "blog/data/NestBlogModel.h"
#include "blog/screens/BaseBlogCell.h"

class SubBlogView;

// A post row that embeds another post under its text.
class NestBlogCell : public BaseBlogCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NestBlogCell)

public:
    explicit NestBlogCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~NestBlogCell() override;

    SubBlogView *subBlogView() const { return m_subBlogView; }
    NestBlogModel::Ptr data() const { return m_data; }

    // Nothing in the system makes nested posts yet, so the excerpt is measured, as it is
    // laid out, without a record: the row is as tall as it is drawn.
    float heightForData(const BlogCellModel &model) const override;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    SubBlogView *m_subBlogView = nullptr;
    NestBlogModel::Ptr m_data;
};
