#pragma once

#include "blog/data/CellFooterModel.h"
#include "platform/ui/View.h"

#include <functional>

class Button;

// The praise and comment buttons under a post, with their counts; under the post detail it
// reads "赞" and "评论" instead.
class CellFooter : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CellFooter)

public:
    using ButtonBlock = std::function<void(Button *)>;

    static constexpr double height = 36;

    explicit CellFooter(const QRectF &frame = QRectF());
    ~CellFooter() override;

    Button *btnPraise() const { return m_btnPraise; }
    Button *btnComment() const { return m_btnComment; }
    bool inDetail() const { return m_inDetail; }
    void setInDetail(bool inDetail) { m_inDetail = inDetail; }

    CellFooterModel::Ptr cellFooterModel() const { return m_cellFooterModel; }
    void setCellFooterModel(const CellFooterModel::Ptr &model);
    // Changes after a praise, withdrawal, comment or deletion.
    void setPraiseCount(qint64 count, bool isPraise);
    void setCommentCount(qint64 count);

    void setPraiseBlock(ButtonBlock block) { m_doPraise = std::move(block); }
    void setCommentBlock(ButtonBlock block) { m_doComment = std::move(block); }

    void layoutSubviews() override;
    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    Button *m_btnPraise = nullptr;
    Button *m_btnComment = nullptr;
    bool m_inDetail = false;
    CellFooterModel::Ptr m_cellFooterModel;
    ButtonBlock m_doPraise;
    ButtonBlock m_doComment;
};
