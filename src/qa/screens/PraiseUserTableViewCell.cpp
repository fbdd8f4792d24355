#include "qa/screens/PraiseUserTableViewCell.h"

#include "blog/screens/ImageViewLoading.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/ViewRoundCorner.h"

#include <QUrl>

PraiseUserTableViewCell::PraiseUserTableViewCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::transparent);
    View *content = contentView();
    m_vBackground = new View(QRectF(10, 0, 355, kRowHeight));
    m_vBackground->setBackgroundColor(Qt::white);
    m_vBackground->setAutoresizingMask(View::FlexibleWidth);
    m_ivAvatar = new ImageView(QRectF(12, 10, 40, 40));
    m_ivAvatar->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivAvatar->setClipsToBounds(true);
    m_ivAvatar->setCornerRadius(20);
    m_lblName = new Label(QRectF(62, 10, 270, 20));
    m_lblName->setFont(Font::systemFont(15));
    m_lblName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblDept = new Label(QRectF(62, 32, 270, 18));
    m_lblDept->setFont(Font::systemFont(12));
    m_lblDept->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_vLine = new View(QRectF(12, kRowHeight - 0.5, 343, 0.5));
    m_vLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    m_vLine->setAutoresizingMask(View::FlexibleWidth);
    for (View *part : {static_cast<View *>(m_ivAvatar), static_cast<View *>(m_lblName),
                       static_cast<View *>(m_lblDept), m_vLine})
        m_vBackground->addSubview(part);
    content->addSubview(m_vBackground);
}

PraiseUserTableViewCell::~PraiseUserTableViewCell() = default;

void PraiseUserTableViewCell::configBorderCorner(bool isFirst, bool isBottom)
{
    m_vLine->setHidden(isBottom);
    if (isFirst)
        m_roundedCorners = ViewRoundCorner::TopLeft | ViewRoundCorner::TopRight;
    else if (isBottom)
        m_roundedCorners = ViewRoundCorner::BottomLeft | ViewRoundCorner::BottomRight;
    else
        m_roundedCorners = 0;
    layoutSubviews();
}

void PraiseUserTableViewCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    if (m_roundedCorners)
        ViewRoundCorner::enableRoundCornerWithRectCorner(m_vBackground, m_roundedCorners, kCornerRadius);
    else
        m_vBackground->setMaskPath(std::nullopt);
}

void PraiseUserTableViewCell::setupCellWithBlessMePersonModel(const ModelPtr &person)
{
    if (!person)
        return;
    m_ivAvatar->setCornerRadius(m_ivAvatar->bounds().width() / 2);
    ImageViewLoading::setImageWithURL(m_ivAvatar, QUrl(person->value(QStringLiteral("header_url")).toString()),
                                      QStringLiteral("user_default_avatar2"));
    m_lblName->setText(person->value(QStringLiteral("staff_name")).toString());
    m_lblDept->setText(person->value(QStringLiteral("dept_name")).toString());
}
