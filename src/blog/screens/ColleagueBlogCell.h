#pragma once

#include "blog/screens/BaseBlogCell.h"

class BlogQuestionView;
class MultiImageView;

// A post row with the post's pictures and the question it shares, under its text.
class ColleagueBlogCell : public BaseBlogCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColleagueBlogCell)

public:
    explicit ColleagueBlogCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~ColleagueBlogCell() override;

    MultiImageView *vImageContainer() const { return m_vImageContainer; }
    // Made the first time the cell shows (or measures) a shared question, then kept.
    BlogQuestionView *vQuestion() const;

    float heightForData(const BlogCellModel &model) const override;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void layoutSubviews() override;

protected:
    void loadData() override;

private:
    MultiImageView *m_vImageContainer = nullptr;
    mutable BlogQuestionView *m_vQuestion = nullptr;
};
