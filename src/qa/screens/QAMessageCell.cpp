/*
 * Lays out one message row and refills it when the cell is reused. The constructor builds the
 * parts at starting frames in a 375-wide layout and wires the taps. updateCellWithObject() then
 * works downwards: avatar, the line of name and action, the quote, and last the white panel and
 * the band, whose frames depend on the quote's height. Taps and topic links leave through
 * callbacks the owner sets.
 */
#include "qa/screens/QAMessageCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "qa/screens/MessageCellObject.h"
#include "qa/screens/QAAvatar.h"
#include "qa/screens/QATopicLink.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/ViewMetrics.h"

#include <QUrl>

#include <algorithm>

namespace {

QColor qaMessageColor(const char *hex)
{
    return AppColor::colorWithHexString(QString::fromLatin1(hex));
}

// What the colleague, or the group, did.
QString qaMessageAction(quint64 kind, bool grouped)
{
    // A kind not listed gives an empty text, which the update lays out with width 0.
    switch (kind) {
    case PersonalMessageModel::Answered: return grouped ? QStringLiteral("等人回答了该问题") : QStringLiteral("回答了该问题");
    case PersonalMessageModel::Praised: return grouped ? QStringLiteral("等人赞了你的答案") : QStringLiteral("赞了你的答案");
    case PersonalMessageModel::Commented:
        return grouped ? QStringLiteral("等人评论了你的答案") : QStringLiteral("评论了你的答案");
    case PersonalMessageModel::Invited: return grouped ? QStringLiteral("等人邀请你回答问题") : QStringLiteral("邀请你回答问题");
    default: return {};
    }
}

} // namespace

QAMessageCell::QAMessageCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    content->setBackgroundColor(Qt::white);

    // Every part is a direct child of the content view, so each update starts from these frames.
    m_vContent = new View(QRectF(0, 0, 375, 103));
    m_vContent->setBackgroundColor(Qt::white);
    m_btnUserHead = new Button(QRectF(12, 12, 36, 36));
    m_btnUserHead->setImage(Image::named(QStringLiteral("user_default_avatar2")));
    m_btnUserHead->setAccessibilityLabel(QStringLiteral("同事头像"));
    // Comes after the frame is set, since the radius is taken from the width: 36 / 2 = 18.
    QAAvatar::makeRound(m_btnUserHead);
    m_btnUserName = new Button(QRectF(56, 12, 150, 18));
    m_btnUserName->setTitleColor(qaMessageColor("#3a8c50"));
    m_btnUserName->titleLabel()->setFont(Font::systemFont(14));
    m_btnUserName->titleLabel()->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    m_lblUesrDes = new Label(QRectF(210, 12, 160, 18));
    m_lblUesrDes->setFont(Font::systemFont(14));
    m_lblUesrDes->setTextColor(qaMessageColor("#666666"));
    m_lblDepName = new Label(QRectF(56, 32, 240, 16));
    m_lblDepName->setFont(Font::systemFont(12));
    m_lblDepName->setTextColor(qaMessageColor("#999999"));
    m_btnUsersInfo = new Button(QRectF(303, 30, 60, 20));
    m_btnUsersInfo->setTitle(QStringLiteral("查看全部"));
    m_btnUsersInfo->setAccessibilityLabel(QStringLiteral("查看全部"));
    m_btnUsersInfo->setTitleColor(qaMessageColor("#3a8c50"));
    m_btnUsersInfo->setTitleColor(qaMessageColor("#cccccc"), Control::Disabled);
    m_btnUsersInfo->titleLabel()->setFont(Font::systemFont(12));
    m_lblContent = new LinkLabel(QRectF(56, 56, 307, quoteMaxHeight));
    // Two lines of this size fit under the cap.
    m_lblContent->setFont(Font::systemFont(12));
    m_lblContent->setTextColor(qaMessageColor("#333333"));
    m_lblContent->setBackgroundColor(qaMessageColor("#f6f7f9"));
    // Zero lifts the line limit, so the height cap in the update is what ends a long quote.
    m_lblContent->setNumberOfLines(0);
    m_lblContent->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    m_lblContent->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    m_vBottomLine = new View(QRectF(0, 103, 375, bandHeight));
    m_vBottomLine->setBackgroundColor(qaMessageColor("#f0f0f0"));
    // The casts give the braced list a single element type, which the loop needs. m_vContent is
    // added first so that its white background lies behind the other parts.
    for (View *part : {m_vContent, static_cast<View *>(m_btnUserHead), static_cast<View *>(m_btnUserName),
                       static_cast<View *>(m_lblUesrDes), static_cast<View *>(m_lblDepName),
                       static_cast<View *>(m_btnUsersInfo), static_cast<View *>(m_lblContent), m_vBottomLine})
        content->addSubview(part);

    m_btnUserHead->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowUserDetail(); });
    m_btnUserName->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowUserDetail(); });
    m_btnUsersInfo->addTarget(this, Control::TouchUpInside, [this](Control *) { actionTopUsersInfo(); });
}

QAMessageCell::~QAMessageCell()
{
    // The loader may still hold a request for this cell's avatar, so it is stopped before the cell
    // goes.
    QAAvatar::cancel(m_avatarLoad);
}

void QAMessageCell::updateCellWithObject(KWCellObject *object)
{
    // A row of another class, or one without a message, leaves the cell showing what it had.
    auto *row = qobject_cast<MessageCellObject *>(object);
    if (!row || !row->message)
        return;
    const PersonalMessageModel &message = *row->message;
    // Brings the band back on a reused cell; an owner that wants it hidden must hide it after this
    // update.
    hideButtonLineView(false);

    QAAvatar::load(m_btnUserHead, QUrl(message.staff_header_url), QStringLiteral("user_default_avatar2"), m_avatarLoad);
    m_lblDepName->setText(message.staff_org);
    const bool grouped = message.isGrouped();
    // A group always has a list to open, and so does a like, even from one person. For other
    // single messages the button is greyed out.
    m_btnUsersInfo->setEnabled(grouped || message.type == PersonalMessageModel::Praised);

    // The action text keeps to the right edge while the name takes the room left of it; then
    // it follows the name, so a long name is cut at the room's width.
    const QString action = qaMessageAction(message.type, grouped);
    m_lblUesrDes->setText(action);
    const double actionHeight = ViewMetrics::height(m_lblUesrDes);
    // The huge width offered lets the text report its natural one-line width.
    const double actionWidth = action.isEmpty() ? 0 : m_lblUesrDes->sizeThatFits(QSizeF(1e6, actionHeight)).width();
    ViewMetrics::setSize(m_lblUesrDes, QSizeF(actionWidth, actionHeight));
    // Setting the right edge first also undoes the place the previous message left the label in,
    // so the room below is measured afresh.
    ViewMetrics::setRight(m_lblUesrDes, ViewMetrics::width(m_vContent) - 5);
    // For an action 84 wide: its right edge is 370 and its left 286, so the name gets 286 - 56 - 5
    // = 225. A name 60 wide ends at 116 and the action moves to 121; a name 300 wide is cut to
    // 225, ends at 281 and the action stays at 286.
    const double room = ViewMetrics::left(m_lblUesrDes) - ViewMetrics::left(m_btnUserName) - 5;
    const QString name = grouped ? QStringLiteral("%1...").arg(message.staff_name) : message.staff_name;
    m_btnUserName->setTitle(name);
    m_btnUserName->setAccessibilityLabel(name);
    // The picture opens the same person's page as the name does: it is read as theirs.
    QAAvatar::nameAfter(m_btnUserHead, message.staff_name, QStringLiteral("同事头像"));
    const double nameHeight = ViewMetrics::height(m_btnUserName);
    const double nameWidth = m_btnUserName->sizeThatFits(QSizeF(1e6, nameHeight)).width();
    // An action text wide enough to use up the line makes the room negative; the name then gets
    // width 0.
    ViewMetrics::setWidth(m_btnUserName, std::max(0.0, std::min(nameWidth, room)));
    ViewMetrics::setLeft(m_lblUesrDes, ViewMetrics::right(m_btnUserName) + 5);

    // A like is about the user's answer, so that is quoted; the other kinds quote the question.
    const QString quote =
        message.type == PersonalMessageModel::Praised ? message.answer_content : message.question_content;
    LabelSize::setSmartText(m_lblContent, quote);
    // Shorter quotes keep the height they were given; just the ones above 36 are cut.
    if (ViewMetrics::height(m_lblContent) > quoteMaxHeight)
        ViewMetrics::setHeight(m_lblContent, quoteMaxHeight);
    // Given the same quote that was measured above, so the height fits what is shown. The callback
    // is looked up at tap time, so the owner may set it after the update.
    QATopicLink::showText(m_lblContent, quote, this, [this](const QATopicLink &link) {
        if (showTopicList)
            showTopicList(link.topic, link.index);
    });

    // Must follow the quote's final height. A quote at the cap runs from 56 to 92, so the panel
    // ends at 105 and the band takes 105 to 125.
    ViewMetrics::setHeight(m_vContent, ViewMetrics::bottom(m_lblContent) + 13);
    m_vBottomLine->setFrame(QRectF(0, ViewMetrics::bottom(m_vContent), ViewMetrics::width(m_vContent), bandHeight));
}

double QAMessageCell::calculatedContentHeightFromSubviewFrames()
{
    return minHeightFromSubViewFrames();
}

void QAMessageCell::hideButtonLineView(bool hide)
{
    // Changes visibility and not the frame, so the measured row height stays put.
    m_vBottomLine->setHidden(hide);
}

void QAMessageCell::actionShowUserDetail()
{
    // Calling an empty std::function would throw, so a tap with no owner listening does nothing.
    if (showUserDetail)
        showUserDetail(this);
}

void QAMessageCell::actionTopUsersInfo()
{
    if (showUserList)
        showUserList(this);
}
