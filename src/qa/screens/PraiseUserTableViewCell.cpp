/*
 * Draws one person as a row, in one of two layouts. The constructor builds an inset card, which
 * setupCellWithBlessMePersonModel() fills and configBorderCorner() shapes by the row's place in
 * the card. updateCellWithObject() instead moves the same views to a full-width layout before
 * filling them from a praiser's or an invitee's object. Both ways of filling end in showPerson(),
 * which leaves the time label alone.
 */
#include "qa/screens/PraiseUserTableViewCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "qa/screens/InvitedUserCellObject.h"
#include "qa/screens/PraiseUserCellObject.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/view/ViewMetrics.h"
#include "toolkit/view/ViewRoundCorner.h"

#include <QUrl>

PraiseUserTableViewCell::PraiseUserTableViewCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::transparent);
    View *content = contentView();
    // The card is inset 10 on both sides of a 375-wide row, hence 355; the flexible width lets it
    // follow other row widths.
    m_vBackground = new View(QRectF(10, 0, 355, kRowHeight));
    m_vBackground->setBackgroundColor(Qt::white);
    m_vBackground->setAutoresizingMask(View::FlexibleWidth);
    m_ivAvatar = new ImageView(QRectF(12, 10, 40, 40));
    m_ivAvatar->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivAvatar->setClipsToBounds(true);
    m_ivAvatar->setCornerRadius(20);
    m_lblName = new Label(QRectF(62, 10, 200, 20));
    m_lblName->setFont(Font::systemFont(15));
    m_lblName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblDept = new Label(QRectF(62, 32, 270, 18));
    m_lblDept->setFont(Font::systemFont(12));
    m_lblDept->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_lblTime = new Label(QRectF(265, 10, 80, 20));
    m_lblTime->setFont(Font::systemFont(12));
    m_lblTime->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_lblTime->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The line sits inside the card's bottom edge, from 59.5 to 60, and starts level with the
    // avatar at 12: 12 + 343 reaches the card's right edge at 355.
    m_vLine = new View(QRectF(12, kRowHeight - 0.5, 343, 0.5));
    m_vLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    m_vLine->setAutoresizingMask(View::FlexibleWidth);
    for (View *part : {static_cast<View *>(m_ivAvatar), static_cast<View *>(m_lblName), static_cast<View *>(m_lblDept),
                       static_cast<View *>(m_lblTime), m_vLine})
        m_vBackground->addSubview(part);
    content->addSubview(m_vBackground);
}

PraiseUserTableViewCell::~PraiseUserTableViewCell() = default;

// Call this again whenever a reused cell takes another place in the list, since both the line and
// the corners keep their last state.
void PraiseUserTableViewCell::configBorderCorner(bool isFirst, bool isBottom)
{
    m_vLine->setHidden(isBottom);
    if (isFirst)
        m_roundedCorners = ViewRoundCorner::TopLeft | ViewRoundCorner::TopRight;
    else if (isBottom)
        m_roundedCorners = ViewRoundCorner::BottomLeft | ViewRoundCorner::BottomRight;
    else
        m_roundedCorners = 0;
    // Run at once so that the new corners show without waiting for the next layout pass.
    layoutSubviews();
}

void PraiseUserTableViewCell::layoutSubviews()
{
    CalculateHeightCell::layoutSubviews();
    // The corners are applied again on each layout, after the base class has done its own, because
    // they are cut for the background's current size. A middle row clears the mask, or a reused
    // cell would keep the corners of its former place.
    if (m_roundedCorners)
        ViewRoundCorner::enableRoundCornerWithRectCorner(m_vBackground, m_roundedCorners, kCornerRadius);
    else
        m_vBackground->setMaskPath(std::nullopt);
}

void PraiseUserTableViewCell::showPerson(const QUrl &avatar, const QString &name, const QString &department)
{
    // Half the current width keeps the avatar round: 40 wide gives a radius of 20.
    m_ivAvatar->setCornerRadius(m_ivAvatar->bounds().width() / 2);
    ImageViewLoading::setImageWithURL(m_ivAvatar, avatar, QStringLiteral("user_default_avatar2"));
    m_lblName->setText(name);
    m_lblDept->setText(department);
    setAccessibilityLabel(name);
}

void PraiseUserTableViewCell::setupCellWithBlessMePersonModel(const ModelPtr &person)
{
    // A null record returns early, so the row keeps whatever it showed before.
    if (!person)
        return;
    showPerson(QUrl(person->value(QStringLiteral("header_url")).toString()),
               person->value(QStringLiteral("staff_name")).toString(), person->value(QStringLiteral("dept_name")).toString());
}

void PraiseUserTableViewCell::updateCellWithObject(KWCellObject *object)
{
    const auto *praise = qobject_cast<PraiseUserCellObject *>(object);
    const auto *invited = qobject_cast<InvitedUserCellObject *>(object);
    // An object of another class, or one without its record, is turned away before any view is
    // touched; below this point the chosen record can be dereferenced.
    if ((!praise || !praise->likeUser) && (!invited || !invited->invitedUser))
        return;
    // The lists of people run the full width with a line between rows: the row is white to
    // its measured bottom.
    setBackgroundColor(Qt::white);
    // The background is 55 high here, and the line at 54.5 with its height of 0.5 ends exactly on
    // that edge.
    m_vBackground->setFrame(QRectF(0, 0, 375, kRowHeight - 5));
    m_vLine->setFrame(QRectF(12, kRowHeight - 5.5, 363, 0.5));
    ViewMetrics::setLeft(m_lblName, kPeopleTextLeft);
    ViewMetrics::setLeft(m_lblDept, kPeopleTextLeft);
    // The time goes 10 short of the right edge: 375 - 10 - 80 puts its left at 285 and its right
    // at 365. Place it before the widths below are set, as they are measured from it.
    ViewMetrics::setLeft(m_lblTime, 375 - 10 - ViewMetrics::width(m_lblTime));
    if (praise) {
        const MessageLikeModel &like = *praise->likeUser;
        showPerson(like.header_url, like.staff_name, like.department_name);
        // Shown explicitly because a reused cell may have hidden its time for an invitee.
        m_lblTime->setHidden(false);
        m_lblTime->setText(DateFormat::showTimeByTypeB(like.create_time));
        // The name stops 5 before the time: 285 - 5 - 56 leaves 224.
        ViewMetrics::setWidth(m_lblName, ViewMetrics::left(m_lblTime) - 5 - kPeopleTextLeft);
    } else {
        const QuestionInviteModel &invitee = *invited->invitedUser;
        showPerson(QUrl(invitee.header_url), invitee.invitee_name, invitee.department_name);
        // Invitations carry no time: the name may run to where the time would end.
        m_lblTime->setHidden(true);
        ViewMetrics::setWidth(m_lblName, ViewMetrics::right(m_lblTime) - kPeopleTextLeft);
    }
    // The department lies below the time, so it can run to the same right edge in both cases: 365
    // - 56 = 309.
    ViewMetrics::setWidth(m_lblDept, ViewMetrics::right(m_lblTime) - kPeopleTextLeft);
}
