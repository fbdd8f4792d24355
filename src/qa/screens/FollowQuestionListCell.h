#pragma once

#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

class Label;
class LinkLabel;

// One question a user follows: up to 36 points of its text with its topics as links, its
// followers and answers, and a band under the row (hidden under the last one).
class FollowQuestionListCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FollowQuestionListCell)

public:
    using TopicBlock = std::function<void(const QString &topic, qint64 index)>;

    static constexpr double contentMaxHeight = 36;
    static constexpr double bandHeight = 20;

    explicit FollowQuestionListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~FollowQuestionListCell() override;

    TopicBlock showTopicList;

    void updateCellWithObject(KWCellObject *object) override;
    // The bottom of the visible content, without a margin.
    double calculatedContentHeightFromSubviewFrames() override;
    void hideBottomLine(bool hide);

    View *vContent() const { return m_vContent; }
    LinkLabel *lblContent() const { return m_lblContent; }
    Label *lblCount() const { return m_lblCount; }
    View *vBottomLine() const { return m_vBottomLine; }

private:
    View *m_vContent = nullptr;
    LinkLabel *m_lblContent = nullptr;
    Label *m_lblCount = nullptr;
    View *m_vBottomLine = nullptr;
};
