#pragma once

#include "coursescreens/screens/CellLabelClickDelegate.h"
#include "platform/GuardedRef.h"
#include "toolkit/list/CalculateHeightCell.h"

class Label;
class LinkLabel;

// One question of a topic list: a card with two lines of the question, its topics as links,
// and its view and answer counts.
class TopicTableViewCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TopicTableViewCell)

public:
    // The card's width within its margins of 12, as the line under the text.
    static constexpr double contentWidth = 331;
    static constexpr double contentMaxHeight = 36;

    explicit TopicTableViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~TopicTableViewCell() override;

    CellLabelClickDelegate *topicClickDelegate() const { return m_topicClickDelegate.get(); }
    void setTopicClickDelegate(CellLabelClickDelegate *delegate) { m_topicClickDelegate.reset(delegate); }

    void updateCellWithObject(KWCellObject *object) override;
    // The bottom of the visible content plus 2.
    double calculatedContentHeightFromSubviewFrames() override;
    void didSelectLink(const QString &address);

    View *contentBackgroundView() const { return m_contentBackgroundView; }
    LinkLabel *lblContent() const { return m_lblContent; }
    View *vLine() const { return m_vLine; }
    Label *lblAnswerCount() const { return m_lblAnswerCount; }

private:
    GuardedRef<CellLabelClickDelegate> m_topicClickDelegate;
    View *m_contentBackgroundView = nullptr;
    LinkLabel *m_lblContent = nullptr;
    View *m_vLine = nullptr;
    Label *m_lblAnswerCount = nullptr;
};
