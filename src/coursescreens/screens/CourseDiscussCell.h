#pragma once

#include "coursescreens/screens/CellLabelClickDelegate.h"
#include "platform/GuardedRef.h"
#include "toolkit/list/CalculateHeightCell.h"

class Label;
class LinkLabel;

// A question of a course's discussion: its text with each topic between two "#" marks as a
// link, and its number of answers. A tapped topic goes to the topic delegate.
class CourseDiscussCell final : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseDiscussCell)

public:
    explicit CourseDiscussCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseDiscussCell() override;

    void updateCellWithObject(KWCellObject *object) override;
    // The lowest edge of the content, without a margin.
    double calculatedContentHeightFromSubviewFrames() override;

    CellLabelClickDelegate *topicClickDelegate() const { return m_topicClickDelegate.get(); }
    void setTopicClickDelegate(CellLabelClickDelegate *delegate) { m_topicClickDelegate.reset(delegate); }
    // The link label's callback: the topic (the address without its last component, decoded)
    // and its index (the last component); an address that does not decode is dropped.
    void didSelectLinkWithURL(const QString &url);

    LinkLabel *lblDiscussTitle() const { return m_lblDiscussTitle; }
    Label *lblAnswerCount() const { return m_lblAnswerCount; }
    View *vBackgourd() const { return m_vBackgourd; }
    View *vBottomLine() const { return m_vBottomLine; }

private:
    GuardedRef<CellLabelClickDelegate> m_topicClickDelegate;
    LinkLabel *m_lblDiscussTitle = nullptr;
    Label *m_lblAnswerCount = nullptr;
    View *m_vBackgourd = nullptr;
    View *m_vBottomLine = nullptr;
};
