/*
 * Draws the row that invites an evaluation: one label whose text and colour follow the flag of the
 * CourseAddEvaluationCellObj it is handed.
 */
#include "coursescreens/screens/CourseAddEvaluationCell.h"

#include "coursescreens/screens/CourseAddEvaluationCellObj.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

CourseAddEvaluationCell::CourseAddEvaluationCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 320, 44));
    m_lblCourseAddEvaluationTitle = new Label(QRectF(15, 10, 290, 24));
    m_lblCourseAddEvaluationTitle->setAutoresizingMask(View::FlexibleWidth);
    m_lblCourseAddEvaluationTitle->setFont(Font::systemFont(15));
    contentView()->addSubview(m_lblCourseAddEvaluationTitle);
}

CourseAddEvaluationCell::~CourseAddEvaluationCell() = default;

bool CourseAddEvaluationCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    // The cast yields null for a null object or another kind of row; the label then keeps its
    // earlier text, and the result is still true.
    auto *row = qobject_cast<CourseAddEvaluationCellObj *>(object);
    if (!row)
        return true;
    const bool able = row->isCommentAble();
    m_lblCourseAddEvaluationTitle->setText(able ? QStringLiteral("撰写评价") : QStringLiteral("还未完成任务，暂时无法评价"));
    m_lblCourseAddEvaluationTitle->setTextColor(
        AppColor::colorWithHexString(able ? QStringLiteral("#289B62") : QStringLiteral("#999999")));
    // Read back from the label, so the spoken text follows whichever wording was just chosen.
    setAccessibilityLabel(m_lblCourseAddEvaluationTitle->text());
    return true;
}
