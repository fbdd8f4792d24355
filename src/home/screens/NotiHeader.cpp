/*
 * Lays out a section header, an image with a title to its right, and leaves both empty for the
 * caller to fill through the accessors.
 */
#include "home/screens/NotiHeader.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

NotiHeader::NotiHeader(const QRectF &frame)
    : View(frame)
{
    // A 20-point image at 7.5 is centred in the 35-point height.
    m_vImage = new ImageView(QRectF(12, 7.5, 20, 20));
    m_vImage->setContentMode(View::ContentMode::ScaleAspectFit);
    m_lblNotiTypeTitle = new Label(QRectF(40, 7.5, 300, 20));
    m_lblNotiTypeTitle->setFont(Font::systemFont(14));
    m_lblNotiTypeTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#666666")));
    addSubview(m_vImage);
    addSubview(m_lblNotiTypeTitle);
}

NotiHeader::~NotiHeader() = default;

// Only headers made here get the grey ground; the constructor sets no background.
NotiHeader *NotiHeader::loadFromNib()
{
    auto *header = new NotiHeader;
    header->setBackgroundColor(QColor(235, 235, 241));
    return header;
}
