/*
 * Shows one to-do as a title, a relative time and a text of any length. updateCellWithObject fills
 * the labels and stretches the text label to fit, and calculatedContentHeightFromSubviewFrames
 * then reads the row's height off the frames. The cell must therefore be filled before its height
 * is asked for.
 */
#include "home/screens/NotificationCell.h"

#include "home/screens/NotificationCellObj.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/view/ViewMetrics.h"

#include <limits>

NotificationCell::NotificationCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    View *content = contentView();
    content->setBackgroundColor(Qt::white);
    m_lblNotiType = new Label(QRectF(12, 10, 230, 20));
    m_lblNotiType->setFont(Font::boldSystemFont(15));
    m_lblNotiType->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    // The time starts at 375 - 12 - 115 = 248, which leaves 6 points after the title's right edge
    // at 242.
    m_lblNotiTimeStamp = new Label(QRectF(375 - 12 - 115, 10, 115, 20));
    m_lblNotiTimeStamp->setFont(Font::systemFont(12));
    m_lblNotiTimeStamp->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_lblNotiTimeStamp->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblNotiContent = new Label(QRectF(12, 36, 351, 18));
    m_lblNotiContent->setFont(Font::systemFont(14));
    m_lblNotiContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#666666")));
    m_lblNotiContent->setNumberOfLines(0);
    for (Label *part : {m_lblNotiType, m_lblNotiTimeStamp, m_lblNotiContent})
        content->addSubview(part);
}

NotificationCell::~NotificationCell() = default;

void NotificationCell::updateCellWithObject(KWCellObject *object)
{
    // An object of another kind, or one without a to-do, leaves the labels as they were.
    auto *row = qobject_cast<NotificationCellObj *>(object);
    if (!row || !row->todo)
        return;
    const TodoModel &todo = *row->todo;
    m_lblNotiType->setText(todo.title);
    m_lblNotiContent->setText(todo.content);
    m_lblNotiTimeStamp->setText(DateFormat::showTimeFormatB(todo.release_time));
    // The width stays fixed and only the height follows the text, measured with no upper limit so
    // that a long text is not cut.
    const double width = ViewMetrics::width(m_lblNotiContent);
    ViewMetrics::setSize(m_lblNotiContent,
                         QSizeF(width, m_lblNotiContent->sizeThatFits(QSizeF(width, std::numeric_limits<double>::max())).height()));
}

double NotificationCell::calculatedContentHeightFromSubviewFrames()
{
    // With a text 18 points high the content ends at 36 + 18 = 54, so the row is 64 high.
    return minHeightFromSubViewFrames() + 10;
}
