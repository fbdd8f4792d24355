/*
 * Builds a praise row with fixed frames and fills it from a praise record. The constructor creates
 * the views and a tap area, setPraise() fills in the person, department and time, and a tap on the
 * area is passed to the block set by the owner.
 */
#include "blog/screens/PraiseCell.h"

#include "platform/ui/Control.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringDate.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/photo/PhotoBrowserInputs.h"

#include <QUrl>

PraiseCell::PraiseCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, height));
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    m_vAvatar = new ImageView(QRectF(10, 7, 36, 36));
    m_vAvatar->setClipsToBounds(true);
    // Half of the 36-point side, so the clipped avatar is round.
    m_vAvatar->setCornerRadius(18);
    content->addSubview(m_vAvatar);
    m_lblName = new Label(QRectF(56, 7, 150, 18));
    m_lblName->setFont(Font::systemFont(14));
    m_lblName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#6b84c2")));
    content->addSubview(m_lblName);
    m_lblDepartment = new Label(QRectF(56, 26, 200, 16));
    m_lblDepartment->setFont(Font::systemFont(11));
    m_lblDepartment->setTextColor(AppColor::colorWithHexString(QStringLiteral("#a0a0a0")));
    content->addSubview(m_lblDepartment);
    m_lblTimeStamp = new Label(QRectF(215, 7, 145, 18));
    m_lblTimeStamp->setFont(Font::systemFont(11));
    m_lblTimeStamp->setTextColor(AppColor::colorWithHexString(QStringLiteral("#a0a0a0")));
    m_lblTimeStamp->setTextAlignment(Qt::AlignRight);
    content->addSubview(m_lblTimeStamp);
    // Added last, so it lies above the avatar and the name and takes their touches. It covers x
    // from 0 to 200, and the time label, which starts at 215, stays outside it.
    m_btnIndex = new Control(QRectF(0, 0, 200, height));
    m_btnIndex->setAccessibilityLabel(QStringLiteral("点赞者主页"));
    // The block is looked up at the moment of the tap, so it may be set or replaced after
    // construction. The check matters because calling an empty std::function throws.
    m_btnIndex->addTarget(this, Control::TouchUpInside, [this](Control *sender) {
        if (m_doIndex)
            m_doIndex(sender);
    });
    content->addSubview(m_btnIndex);
}

PraiseCell::~PraiseCell() = default;

void PraiseCell::setPraise(const PraiseModel::Ptr &praise)
{
    m_praise = praise;
    setNeedsLayout();
    // Null is accepted: it is stored, and the return keeps the lines below from dereferencing it.
    if (!m_praise)
        return;
    // An empty address skips the thumbnail step and goes on as an empty QUrl, with the
    // placeholder's name beside it.
    const QUrl avatar =
        m_praise->likeUserHeaderUrl.isEmpty() ? QUrl() : PhotoBrowserInputs::thumb154(QUrl(m_praise->likeUserHeaderUrl));
    ImageViewLoading::setImageWithURL(m_vAvatar, avatar, QStringLiteral("Demo_Avatar"));
    m_lblName->setText(m_praise->likeUserName);
    m_lblTimeStamp->setText(StringDate::convertRuleB(m_praise->likeTime));
    m_lblDepartment->setText(m_praise->likeUserDepartment);
}

void PraiseCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
}
