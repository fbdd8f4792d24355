/*
 * Builds the row's views once in the constructor and refills them whenever setLoginCellModel runs.
 * One cell can serve different employees in turn, so the setter writes every text, the login
 * label's colour and font, and the avatar on each call, whichever branch it takes. A value left
 * unwritten in one branch would show the previous employee's.
 */
#include "report/screens/StaffLoginCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "report/screens/StaffLoginCellModel.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageViewLoading.h"

namespace {

const QString staffLoginAvatarPlaceholder = QStringLiteral("Demo_Avatar");

} // namespace

StaffLoginCell::StaffLoginCell(CellStyle style, const QString &reuseIdentifier)
    : IndentBaseCell(style, reuseIdentifier)
{
    // The frames below are set out for a row 375 wide; the mask then lets the root follow the
    // content view's real size.
    auto *root = new View(QRectF(0, 0, 375, heightForData()));
    root->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_ivHeader = new ImageView(QRectF(12, 10, 45, 45));
    // Half of the 45 side, so the clipped avatar is a circle.
    m_ivHeader->setCornerRadius(22.5);
    m_ivHeader->setClipsToBounds(true);
    m_ivHeader->setBorderWidth(2);
    m_ivHeader->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#ffffff")));
    m_ivHeader->setImage(Image::named(staffLoginAvatarPlaceholder));
    m_lblName = new Label(QRectF(67, 11, 140, 22));
    m_lblName->setFont(Font::systemFont(15));
    m_lblName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblPosition = new Label(QRectF(67, 35, 140, 18));
    m_lblPosition->setFont(Font::systemFont(12));
    m_lblPosition->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_lblLoginTime = new Label(QRectF(210, 0, 153, heightForData()));
    m_lblLoginTime->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keeps the label at the right edge when the row widens: it ends at 210 + 153 = 363, which
    // leaves 12 of the 375.
    m_lblLoginTime->setAutoresizingMask(View::FlexibleLeftMargin);
    root->addSubview(m_ivHeader);
    root->addSubview(m_lblName);
    root->addSubview(m_lblPosition);
    root->addSubview(m_lblLoginTime);
    contentView()->addSubview(root);
    setRootView(root);
}

StaffLoginCell::~StaffLoginCell() = default;

// A null model is accepted: name and position become empty, and the row shows the text for no
// login and the placeholder avatar.
void StaffLoginCell::setLoginCellModel(std::shared_ptr<StaffLoginCellModel> model)
{
    m_model = std::move(model);
    const QString name = m_model ? m_model->name : QString();
    m_lblName->setText(name);
    m_lblPosition->setText(m_model ? m_model->positioin : QString());
    setAccessibilityLabel(name);
    if (m_model && m_model->loginTime) {
        m_lblLoginTime->setText(*m_model->loginTime);
        m_lblLoginTime->setTextColor(AppColor::colorWithHexString(QStringLiteral("#5aac18")));
        m_lblLoginTime->setFont(Font::systemFont(12));
    } else {
        m_lblLoginTime->setText(QStringLiteral("未登录"));
        m_lblLoginTime->setTextColor(AppColor::colorWithHexString(QStringLiteral("#fc3e39")));
        m_lblLoginTime->setFont(Font::systemFont(15));
    }
    // The model holds a default QUrl for an employee without an avatar; that one is not valid and
    // takes the placeholder branch.
    if (m_model && m_model->headerUrl.isValid() && !m_model->headerUrl.isEmpty()) {
        ImageViewLoading::setImageWithURL(m_ivHeader, m_model->headerUrl, staffLoginAvatarPlaceholder);
    } else {
        // Cleared before the placeholder is set, so that the placeholder is the last image written
        // here.
        ImageViewLoading::clear(m_ivHeader);
        m_ivHeader->setImage(Image::named(staffLoginAvatarPlaceholder));
    }
    setNeedsLayout();
}
