/*
 * Builds the row's views once, at fixed positions for a width of 375, and gives the title, message
 * and time their demo texts. Those texts stay until someone sets others through the accessors. The
 * icon's image and the badge's number are left for the list to fill in.
 */
#include "blog/screens/chat/MessageCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

MessageCell::MessageCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, height));
    View *content = contentView();
    m_vMsgIcon = new ImageView(QRectF(12, 10, 44, 44));
    m_vMsgIcon->setCornerRadius(6);
    m_vMsgIcon->setClipsToBounds(true);
    content->addSubview(m_vMsgIcon);
    // The badge covers the icon's top right corner: the icon spans 12 to 56 across and the badge
    // 46 to 64. It is added after the icon so that it lies on top.
    m_badgeView = new Label(QRectF(46, 4, 18, 18));
    m_badgeView->setFont(Font::systemFont(11));
    m_badgeView->setTextColor(Qt::white);
    m_badgeView->setTextAlignment(Qt::AlignHCenter);
    m_badgeView->setBackgroundColor(Qt::red);
    // Half of the 18 side, which makes the badge a circle.
    m_badgeView->setCornerRadius(9);
    m_badgeView->setClipsToBounds(true);
    content->addSubview(m_badgeView);
    m_lblMsgTitle = new Label(QRectF(68, 10, 200, 22));
    m_lblMsgTitle->setFont(Font::systemFont(16));
    m_lblMsgTitle->setText(QStringLiteral("同事"));
    content->addSubview(m_lblMsgTitle);
    m_lblMsgContent = new Label(QRectF(68, 34, 290, 20));
    m_lblMsgContent->setFont(Font::systemFont(13));
    m_lblMsgContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#8d8d8c")));
    m_lblMsgContent->setText(QStringLiteral("下午的会议改到三点。"));
    content->addSubview(m_lblMsgContent);
    // Starts at 270, just past the title's end at 68 + 200 = 268, so the two do not overlap.
    m_lblMsgTimeStamp = new Label(QRectF(270, 10, 90, 20));
    m_lblMsgTimeStamp->setFont(Font::systemFont(11));
    m_lblMsgTimeStamp->setTextColor(AppColor::colorWithHexString(QStringLiteral("#a0a0a0")));
    m_lblMsgTimeStamp->setTextAlignment(Qt::AlignRight);
    m_lblMsgTimeStamp->setText(QStringLiteral("10:24"));
    content->addSubview(m_lblMsgTimeStamp);
}

MessageCell::~MessageCell() = default;
