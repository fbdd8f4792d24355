#pragma once

#include "coursescreens/data/QuestionAppendModel.h"
#include "platform/ui/View.h"

class Label;
class LinkLabel;

// One append under a question: its text, then its time beside a tag.
class QuestionAppendsView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionAppendsView)

public:
    explicit QuestionAppendsView(const QRectF &frame = QRectF(0, 0, 351, 60));
    ~QuestionAppendsView() override;
    static QuestionAppendsView *questionAppendsView();

    // Fills the block and sets its height.
    void updateViewWithQuestionAppendModel(const QuestionAppendModel &append);

    LinkLabel *vAppendsContent() const { return m_vAppendsContent; }
    Label *lblTime() const { return m_lblTime; }
    Label *lblAppendTag() const { return m_lblAppendTag; }

private:
    LinkLabel *m_vAppendsContent = nullptr;
    Label *m_lblTime = nullptr;
    Label *m_lblAppendTag = nullptr;
};
