/*
 * Shows a courseware model in a row with a number, an icon and a name. setModel keeps the model
 * and asks for a layout; layoutSubviews then writes the number and the name into the labels.
 */
#include "coursescreens/screens/OffLineCourseDetailCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

OffLineCourseDetailCell::OffLineCourseDetailCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, 45));
    m_lblIndex = new Label(QRectF(12, 12, 52, 20));
    m_lblIndex->setFont(Font::boldSystemFont(14));
    m_lblIndex->setTextColor(QColor(0x28, 0x9b, 0x62));
    contentView()->addSubview(m_lblIndex);
    m_ivType = new ImageView(QRectF(66, 12, 20, 20));
    m_ivType->setImage(Image::named(QStringLiteral("icon_video")));
    contentView()->addSubview(m_ivType);
    m_lblTitle = new Label(QRectF(94, 12, 269, 20));
    m_lblTitle->setFont(Font::systemFont(15));
    contentView()->addSubview(m_lblTitle);
}

OffLineCourseDetailCell::~OffLineCourseDetailCell() = default;

void OffLineCourseDetailCell::setModel(const OffLineCourseDetailCellModel::Ptr &model)
{
    m_model = model;
    setNeedsLayout();
}

void OffLineCourseDetailCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    // Without a model the labels keep what they showed last.
    if (!m_model)
        return;
    // The index is shown as given, with nothing added: 3 reads "课件3". Whoever builds the model
    // decides where counting starts.
    m_lblIndex->setText(QStringLiteral("课件%1").arg(m_model->index()));
    m_lblTitle->setText(m_model->title());
    setAccessibilityLabel(m_lblIndex->text() + QLatin1Char(' ') + m_model->title());
}
