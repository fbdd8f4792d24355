/*
 * Builds a staff row's avatar, name and post once, then refills them from a model through
 * setCellModel. The setter also handles a missing model or avatar, so a reused cell does not keep
 * the previous person's texts or picture.
 */
#include "report/screens/StudentCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "report/screens/StudentCellModel.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageViewLoading.h"

namespace {

const QString studentAvatarPlaceholder = QStringLiteral("Demo_Avatar");

} // namespace

StudentCell::StudentCell(CellStyle style, const QString &reuseIdentifier)
    : IndentBaseCell(style, reuseIdentifier)
{
    // Set out for a width of 375; the mask makes the root follow the real row.
    auto *root = new View(QRectF(0, 0, 375, heightForData()));
    root->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_ivHeader = new ImageView(QRectF(12, 7, 30, 30));
    // Half of the 30 side, which rounds the avatar to a circle.
    m_ivHeader->setCornerRadius(15);
    m_ivHeader->setClipsToBounds(true);
    m_ivHeader->setImage(Image::named(studentAvatarPlaceholder));
    m_lblName = new Label(QRectF(52, 0, 150, heightForData()));
    m_lblName->setFont(Font::systemFont(15));
    m_lblName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblPost = new Label(QRectF(205, 0, 155, heightForData()));
    m_lblPost->setFont(Font::systemFont(13));
    m_lblPost->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_lblPost->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The post keeps its distance from the right edge as the row widens: 205 + 155 = 360, so 15 of
    // the 375 stay free.
    m_lblPost->setAutoresizingMask(View::FlexibleLeftMargin);
    root->addSubview(m_ivHeader);
    root->addSubview(m_lblName);
    root->addSubview(m_lblPost);
    contentView()->addSubview(root);
    setRootView(root);
}

StudentCell::~StudentCell() = default;

// Passing null empties both texts and brings back the placeholder.
void StudentCell::setCellModel(std::shared_ptr<StudentCellModel> model)
{
    m_cellModel = std::move(model);
    const QString name = m_cellModel ? m_cellModel->name : QString();
    m_lblName->setText(name);
    m_lblPost->setText(m_cellModel ? m_cellModel->postName : QString());
    setAccessibilityLabel(name);
    // The default QUrl of a person without an avatar fails this test.
    if (m_cellModel && m_cellModel->headerUrl.isValid() && !m_cellModel->headerUrl.isEmpty()) {
        ImageViewLoading::setImageWithURL(m_ivHeader, m_cellModel->headerUrl, studentAvatarPlaceholder);
    } else {
        // The clear comes first, so the placeholder set next is what remains.
        ImageViewLoading::clear(m_ivHeader);
        m_ivHeader->setImage(Image::named(studentAvatarPlaceholder));
    }
    setNeedsLayout();
}
