#pragma once

#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

class Button;
class HotQAModel;
class Label;
class LinkLabel;

// A hot question and its answer: the question's text with its topics as links, the
// answerer, the answer's text and its praise count. Taps on the question, the answer and
// the avatar go to the list through callbacks.
class RecommendCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecommendCell)

public:
    using CellBlock = std::function<void(RecommendCell *cell)>;
    using TopicBlock = std::function<void(const QString &topic, qint64 index)>;

    static constexpr double questionWidth = 279;
    static constexpr double questionMaxHeight = 41;
    static constexpr double answerWidth = 243;
    static constexpr double answerMaxHeight = 58;

    explicit RecommendCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~RecommendCell() override;

    CellBlock showQuestionDetail;
    CellBlock showAnswerDetail;
    CellBlock showUserInfo;
    TopicBlock showTopicList;

    void updateCellWithObject(KWCellObject *object) override;

    void actionShowQuestionDetail();
    void actionShowAnswerDetail();
    virtual void actionShowUserInfo();
    // A tapped link of the question text: "<topic, percent-escaped>/<place>".
    void didSelectLink(const QString &url);

    View *vQA() const { return m_vQA; }
    Button *btnQuestion() const { return m_btnQuestion; }
    LinkLabel *lblQuestion() const { return m_lblQuestion; }
    View *lblLine() const { return m_lblLine; }
    View *vAnswer() const { return m_vAnswer; }
    Button *btnHead() const { return m_btnHead; }
    Label *answerNameLabel() const { return m_answerNameLabel; }
    Button *btnAnswer() const { return m_btnAnswer; }
    Label *lblAnswer() const { return m_lblAnswer; }
    Button *btnPraise() const { return m_btnPraise; }

protected:
    // Steps shared by both rows: question text, line, answer block, praise, heights.
    void fillBlocks(const HotQAModel &hot, const QString &praiseTitle);

private:
    View *m_vQA = nullptr;
    Button *m_btnQuestion = nullptr;
    LinkLabel *m_lblQuestion = nullptr;
    View *m_lblLine = nullptr;
    View *m_vAnswer = nullptr;
    Button *m_btnHead = nullptr;
    Label *m_answerNameLabel = nullptr;
    Button *m_btnAnswer = nullptr;
    Label *m_lblAnswer = nullptr;
    Button *m_btnPraise = nullptr;
    quint64 m_avatarLoad = 0;
};
