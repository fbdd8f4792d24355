#pragma once

#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

class Button;
class Label;
class LinkLabel;

// One question of a user's questions: up to 36 points of its text with its topics as links,
// then its view and answer counts.
class MyQuestionCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyQuestionCell)

public:
    using TopicBlock = std::function<void(const QString &topic, qint64 index)>;

    static constexpr double questionWidth = 284;
    static constexpr double questionMaxHeight = 36;

    explicit MyQuestionCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~MyQuestionCell() override;

    TopicBlock showTopicList;

    void updateCellWithObject(KWCellObject *object) override;

    LinkLabel *lblQuestion() const { return m_lblQuestion; }
    Button *btnView() const { return m_btnView; }
    Button *btnAnswer() const { return m_btnAnswer; }
    View *vLine() const { return m_vLine; }
    Label *lblSeparate() const { return m_lblSeparate; }

private:
    View *m_vCounts = nullptr;
    LinkLabel *m_lblQuestion = nullptr;
    Label *m_lblSeparate = nullptr;
    Button *m_btnView = nullptr;
    View *m_vLine = nullptr;
    Button *m_btnAnswer = nullptr;
};
