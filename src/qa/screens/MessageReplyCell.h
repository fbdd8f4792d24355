#pragma once

#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

class Button;
class Label;
class LinkLabel;

// One answer of a user's answers list: the author, "回答了该问题", the answer's praises, the
// answer and below it the question, with its topics as links. Both blocks open the question.
class MessageReplyCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessageReplyCell)

public:
    using CellBlock = std::function<void(MessageReplyCell *cell)>;
    using TopicBlock = std::function<void(const QString &topic, qint64 index)>;

    static constexpr double answerWidth = 287;
    static constexpr double answerMaxHeight = 47;
    static constexpr double questionWidth = 286;
    static constexpr double questionMaxHeight = 36;
    static constexpr double praiseRight = 300;
    static constexpr double praiseHeight = 22;

    explicit MessageReplyCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~MessageReplyCell() override;

    CellBlock showQuestionDetail;
    CellBlock showAnswerDetail;
    TopicBlock showTopicList;

    void updateCellWithObject(KWCellObject *object) override;
    // The bottom of the visible content, without a margin.
    double calculatedContentHeightFromSubviewFrames() override;
    // The praise count in place of the time; it only shows the count.
    void showPraiseButton();

    void actionShowQuestionDetail();
    void actionShowAnswerDetail();

    Label *timeLabel() const { return m_timeLabel; }
    Button *praiseButton() const { return m_praiseButton; }
    Label *nameLabel() const { return m_nameLabel; }
    Label *countLabel() const { return m_countLabel; }
    Label *replyContentLabel() const { return m_replyContentLabel; }
    LinkLabel *contentLabel() const { return m_contentLabel; }
    View *vAnswer() const { return m_vAnswer; }
    View *vQuestion() const { return m_vQuestion; }
    View *vTopLine() const { return m_vTopLine; }
    View *vBottomLine() const { return m_vBottomLine; }

private:
    View *m_vTopLine = nullptr;
    Label *m_nameLabel = nullptr;
    Label *m_countLabel = nullptr;
    Label *m_timeLabel = nullptr;
    Button *m_praiseButton = nullptr;
    View *m_vAnswer = nullptr;
    Button *m_btnAnswer = nullptr;
    Label *m_replyContentLabel = nullptr;
    View *m_vQuestion = nullptr;
    Button *m_btnQuestion = nullptr;
    LinkLabel *m_contentLabel = nullptr;
    View *m_vBottomLine = nullptr;
};
