#pragma once

#include "blog/data/BlogQuestionModel.h"
#include "platform/ui/View.h"

class ImageView;
class Label;

// The box of a question a post shares: its text, a dotted line and its number of answers.
class BlogQuestionView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BlogQuestionView)

public:
    explicit BlogQuestionView(const QRectF &frame = QRectF());
    ~BlogQuestionView() override;

    Label *lblContent() const { return m_lblContent; }
    Label *lblAnswerCount() const { return m_lblAnswerCount; }

    BlogQuestionModel::Ptr question() const { return m_question; }
    void setQuestion(const BlogQuestionModel::Ptr &question);

    // The height the box needs for a question, at its width.
    float heightForData(const BlogQuestionModel *question) const;

    void awakeFromNib() override;
    void layoutSubviews() override;

private:
    Label *m_lblContent = nullptr;
    Label *m_lblAnswerCount = nullptr;
    View *m_ivLine = nullptr;
    BlogQuestionModel::Ptr m_question;
};
