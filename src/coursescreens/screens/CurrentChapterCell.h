#pragma once

#include "coursescreens/screens/CurrentChapterCellObj.h"
#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

#include <QPointer>

#include <functional>

class Button;
class Label;

// Where the learner stands in a course: the courseware played last (or the one to play),
// whether they start, continue or review, and a short-cut that opens the courseware to learn.
class CurrentChapterCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CurrentChapterCell)

public:
    static constexpr double rowHeight = 80;
    using QuickLearningBlock = std::function<void(CurrentChapterCell *cell)>;

    explicit CurrentChapterCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CurrentChapterCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    // What the row says, and its short-cut, when the course has no courseware at all.
    static QString noCourseWareText();

    // Fills the labels; answers NO, as the row always draws from its object afresh.
    bool shouldUpdateCellWithObject(KWCellObject *object) override;

    void actionShortCut();

    Label *lblChapterName() const { return m_lblChapterName; }
    Label *lblUserTips() const { return m_lblUserTips; }
    Button *btnShortCut() const { return m_btnShortCut; }
    CurrentChapterCellObj *cellObj() const { return m_cellObj; }
    QuickLearningBlock onQuickLearning() const { return m_onQuickLearning; }
    void setOnQuickLearning(QuickLearningBlock block) { m_onQuickLearning = std::move(block); }

private:
    Label *m_lblChapterName = nullptr;
    Label *m_lblUserTips = nullptr;
    Button *m_btnShortCut = nullptr;
    QPointer<CurrentChapterCellObj> m_cellObj;
    QuickLearningBlock m_onQuickLearning;
};
