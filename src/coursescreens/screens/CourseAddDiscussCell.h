/*
 * Declares a table row that shows a course's learner count and passes a tap on its button to a
 * delegate. The row object supplies the count through shouldUpdateCellWithObject; the delegate is
 * set separately and may be absent.
 */
#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class Button;
// Named early because the delegate interface below mentions the cell before its definition.
class CourseAddDiscussCell;
class Label;

// Told when the learner asks to start a discussion of the course.
class CourseAddDiscussCellDelegate
{
public:
    virtual ~CourseAddDiscussCellDelegate() = default;
    // The argument is none, not the cell.
    virtual void courseAddDiscussCellDidDiscuss(CourseAddDiscussCell *cell) = 0;
};

// "共N人学习了该课程" with the button that starts a discussion.
class CourseAddDiscussCell final : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseAddDiscussCell)

public:
    static constexpr double kRowHeight = 53;

    explicit CourseAddDiscussCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseAddDiscussCell() override;

    // Static and the same for any object, so the height can be had before a cell exists.
    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return kRowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *object) override;

    CourseAddDiscussCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CourseAddDiscussCellDelegate *delegate) { m_delegate.reset(delegate); }
    // Public, so the request can also be raised without a tap; it does nothing when no delegate is
    // set.
    void actionBegnDiscuss();

    Label *lblStudentCount() const { return m_lblStudentCount; }
    Button *btnDiscuss() const { return m_btnDiscuss; }

private:
    GuardedRef<CourseAddDiscussCellDelegate> m_delegate;
    // Both views are created in the constructor, so the getters above return them from then on.
    Label *m_lblStudentCount = nullptr;
    Button *m_btnDiscuss = nullptr;
};
