/*
 * Lays out the title at the left and the clear button at the right; it attaches no action itself,
 * so whoever creates the header connects the button.
 */
#include "home/screens/AnnouncementHistoryHeaderSection.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

AnnouncementHistoryHeaderSection::AnnouncementHistoryHeaderSection(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(QColor(0xf5, 0xf5, 0xf5));
    m_lblTitle = new Label(QRectF(15, 10, 200, 20));
    m_lblTitle->setText(QStringLiteral("搜索历史"));
    m_lblTitle->setFont(Font::systemFont(14));
    m_lblTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    // For a width of 375 the button spans x 290 to 360, leaving 15 at the right; 5 above, 30 high
    // and 5 below fill kHeight.
    m_btnClear = new Button(QRectF(frame.width() - 85, 5, 70, 30));
    m_btnClear->setTitle(QStringLiteral("清空"));
    m_btnClear->setImage(Image::named(QStringLiteral("btn_clear_hisotry")));
    m_btnClear->setTitleColor(Qt::black);
    m_btnClear->titleLabel()->setFont(Font::systemFont(15));
    // The title is inset at its left and the picture at its right, which opens a gap between them.
    m_btnClear->setTitleEdgeInsets(QMarginsF(8, 0, 0, 0));
    m_btnClear->setImageEdgeInsets(QMarginsF(0, 0, 8, 0));
    m_btnClear->setAccessibilityLabel(QStringLiteral("清空"));
    // The left margin takes up a change of width, so the button keeps its distance from the right
    // edge.
    m_btnClear->setAutoresizingMask(View::FlexibleLeftMargin);
    addSubview(m_lblTitle);
    addSubview(m_btnClear);
}

AnnouncementHistoryHeaderSection::~AnnouncementHistoryHeaderSection() = default;
