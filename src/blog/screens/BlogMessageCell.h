#pragma once

#include "blog/data/BlogMessageCellModel.h"
#include "platform/ui/table/TableViewCell.h"

class CellHeader;
class LinkLabel;
class SubBlogView;
class View;

// One notice row: the actor's header with the hint, the comment's text with its mentions
// marked (inert), and the post or answered comment embedded below. Taps on the embedded box
// fall through to the row.
class BlogMessageCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BlogMessageCell)

public:
    explicit BlogMessageCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~BlogMessageCell() override;

    View *rootView() const { return m_rootView; }
    CellHeader *cellHeader() const { return m_cellHeader; }
    LinkLabel *lblContent() const { return m_lblContent; }
    SubBlogView *subBlogView() const { return m_subBlogView; }
    bool dataLoaded() const { return m_dataLoaded; }

    BlogMessageCellModel::Ptr messageCellModel() const { return m_messageCellModel; }
    void setMessageCellModel(const BlogMessageCellModel::Ptr &model);
    float heightForData(const BlogMessageCellModel &model) const;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    void loadData();
    double contentHeight(const QString &text) const;

    View *m_rootView = nullptr;
    CellHeader *m_cellHeader = nullptr;
    LinkLabel *m_lblContent = nullptr;
    SubBlogView *m_subBlogView = nullptr;
    BlogMessageCellModel::Ptr m_messageCellModel;
    bool m_dataLoaded = false;
};
