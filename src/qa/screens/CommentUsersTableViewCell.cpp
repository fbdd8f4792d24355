/*
 * Draws a comment with its author's avatar, name, department and time, and fits the row to the
 * text. The constructor builds the views at provisional frames; each update fills them, then
 * places the text, the line and the white background from top to bottom. A tap on the avatar goes
 * to the owner's block.
 */
#include "qa/screens/CommentUsersTableViewCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "qa/screens/CommentUserCellObject.h"
#include "qa/screens/QAAvatar.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/ViewMetrics.h"

#include <QUrl>

namespace {

Label *commentUserLabel(const QRectF &frame, double size, const char *hex)
{
    auto *label = new Label(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(AppColor::colorWithHexString(QString::fromLatin1(hex)));
    return label;
}

} // namespace

CommentUsersTableViewCell::CommentUsersTableViewCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    // The row itself shows no selection; the avatar is the part wired to a tap here.
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    m_vBg = new View(QRectF(0, 0, 375, 90));
    m_vBg->setBackgroundColor(Qt::white);
    m_btnHead = new Button(QRectF(12, 12, 40, 40));
    QAAvatar::makeRound(m_btnHead);
    m_lblName = commentUserLabel(QRectF(62, 12, 200, 20), 15, "#333333");
    m_lblDeparment = commentUserLabel(QRectF(62, 34, 200, 18), 12, "#999999");
    m_lblTime = commentUserLabel(QRectF(265, 12, 98, 20), 12, "#999999");
    m_lblTime->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblContent = commentUserLabel(QRectF(62, 57, 301, 20), 14, "#333333");
    m_lblContent->setNumberOfLines(0);
    m_vLine = new View(QRectF(12, 82, 363, 0.5));
    m_vLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    // The order is also the stacking order: the background comes first so that it lies under the
    // other parts.
    for (View *part : {m_vBg, static_cast<View *>(m_btnHead), static_cast<View *>(m_lblName),
                       static_cast<View *>(m_lblDeparment), static_cast<View *>(m_lblTime),
                       static_cast<View *>(m_lblContent), m_vLine})
        content->addSubview(part);
    m_btnHead->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowUserInfo(); });
}

CommentUsersTableViewCell::~CommentUsersTableViewCell()
{
    // Ends the avatar load before the button it fills is destroyed with the cell.
    QAAvatar::cancel(m_avatarLoad);
}

void CommentUsersTableViewCell::updateCellWithObject(KWCellObject *object)
{
    const auto *row = qobject_cast<CommentUserCellObject *>(object);
    // An object of another type or without a user leaves the previous content in place.
    if (!row || !row->user)
        return;
    const CommentUserModel &user = *row->user;
    QAAvatar::load(m_btnHead, user.header_url, QStringLiteral("user_default_avatar2"), m_avatarLoad);
    // Half the width of 40 gives a radius of 20, a full circle.
    m_btnHead->setCornerRadius(ViewMetrics::width(m_btnHead) / 2);
    QAAvatar::nameAfter(m_btnHead, user.staff_name, QStringLiteral("同事头像"));
    m_lblName->setText(user.staff_name);
    m_lblDeparment->setText(user.department_name);
    m_lblTime->setText(DateFormat::showTimeByTypeB(user.create_time));
    // The text hangs 5 points under the avatar: 12 + 40 + 5 = 57. The line and the background are
    // placed only after setSmartText(), because they depend on where the text ends.
    ViewMetrics::setTop(m_lblContent, ViewMetrics::bottom(m_btnHead) + 5);
    LabelSize::setSmartText(m_lblContent, user.content);
    ViewMetrics::setTop(m_vLine, ViewMetrics::bottom(m_lblContent) + 5);
    // The background reaches 3 points further down than the line's top. A text 20 high ends at 77,
    // which puts the line at 82 and the background's bottom at 85.
    ViewMetrics::setHeight(m_vBg, ViewMetrics::bottom(m_lblContent) + 8);
}

// The background is the lowest of the subviews after an update, so its bottom decides the height
// measured from their frames.
double CommentUsersTableViewCell::calculatedContentHeightFromSubviewFrames()
{
    return minHeightFromSubViewFrames();
}

void CommentUsersTableViewCell::actionShowUserInfo()
{
    // The owner gets the cell and must find the user from it; with no block set the tap is
    // ignored.
    if (showUerInfoAtCell)
        showUerInfoAtCell(this);
}
