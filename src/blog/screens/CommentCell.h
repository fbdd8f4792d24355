#pragma once

#include "blog/data/CommentModel.h"
#include "platform/ui/table/TableViewCell.h"

#include <functional>

class Control;
class ImageView;
class Label;
class View;

// One comment under a post: avatar, name, department, time and the text; a reply reads
// "回复@name：text" with the answered author coloured.
class CommentCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommentCell)

public:
    static constexpr double minimumHeight = 65;

    explicit CommentCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CommentCell() override;

    ImageView *vAvatar() const { return m_vAvatar; }
    Label *lblName() const { return m_lblName; }
    Label *lblComment() const { return m_lblComment; }
    Label *lblTimeStamp() const { return m_lblTimeStamp; }
    Label *lblDepartment() const { return m_lblDepartment; }
    Control *btnIndex() const { return m_btnIndex; }

    CommentModel::Ptr comment() const { return m_comment; }
    void setComment(const CommentModel::Ptr &comment);
    void setIndexBlock(std::function<void(Control *)> block) { m_doIndex = std::move(block); }

    // The row height for a comment: its text under the name, never below 65.
    double heightForData(const CommentModel &comment) const;
    // The text shown: the comment, with the reply prefix for a reply.
    static QString shownText(const CommentModel &comment);

    void layoutSubviews() override;

private:
    double textHeight(const QString &text) const;

    ImageView *m_vAvatar = nullptr;
    Label *m_lblName = nullptr;
    Label *m_lblComment = nullptr;
    Label *m_lblTimeStamp = nullptr;
    Label *m_lblDepartment = nullptr;
    View *m_bottomLine = nullptr;
    Control *m_btnIndex = nullptr;
    CommentModel::Ptr m_comment;
    std::function<void(Control *)> m_doIndex;
};
