/*
 * Shows the exam's name with a stamp to its right, two time lines below and a dotted line at the
 * bottom. setModel fills the labels and must come before fittingHeight, which measures the name
 * label's current text. layoutSubviews takes the name height from the same helper, so frames and
 * row height match as long as both see the same width.
 */
#include "exam/screens/ExamDetailHeaderCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"

namespace {

constexpr double kHeaderMargin = 15;
constexpr double kHeaderStampSide = 60;

// The name shares its line with the stamp, so it loses the stamp's side and both margins: at width
// 375 it gets 375 - 30 - 60 = 285. The result is at least 22, which also covers an empty name.
double headerNameHeight(const Label *label, double width)
{
    const double nameWidth = width - 2 * kHeaderMargin - kHeaderStampSide;
    return std::max(22.0, Label::sizeWithFont(label->text(), label->font(), QSizeF(nameWidth, 0)).height());
}

} // namespace

ExamDetailHeaderCell::ExamDetailHeaderCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    m_lblName = new Label;
    m_lblName->setFont(Font::boldSystemFont(17));
    m_lblName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
    // Zero lifts the line limit, so a long name wraps and the row grows with it.
    m_lblName->setNumberOfLines(0);
    m_ivPass = new ImageView;
    m_ivPass->setImage(Image::named(QStringLiteral("exam_passed")));
    m_ivPass->setAccessibilityLabel(QStringLiteral("已通过"));
    m_vDotLine = new View;
    m_lblStartTime = new Label;
    m_lblEndTime = new Label;
    for (Label *label : {m_lblStartTime, m_lblEndTime}) {
        label->setFont(Font::systemFont(14));
        label->setTextColor(AppColor::colorWithHexString(QStringLiteral("#8d8d8c")));
    }
    // The braced list needs a single element type, hence the casts to View.
    for (View *view : {static_cast<View *>(m_lblName), static_cast<View *>(m_ivPass), m_vDotLine,
                       static_cast<View *>(m_lblStartTime), static_cast<View *>(m_lblEndTime)})
        contentView()->addSubview(view);
    setSelectionStyle(SelectionStyle::None);
}

ExamDetailHeaderCell::~ExamDetailHeaderCell() = default;

void ExamDetailHeaderCell::awakeFromNib()
{
    // The pattern is set here and not in the constructor, so a cell that never gets this call has
    // a plain divider.
    TableViewCell::awakeFromNib();
    m_vDotLine->setBackgroundPattern(Image::named(QStringLiteral("dot_line")));
}

void ExamDetailHeaderCell::setModel(const ExamDetailHeaderCellModel &model)
{
    m_model = model;
    m_lblName->setText(model.name);
    // The stamp shows for every status other than 0.
    m_ivPass->setHidden(model.status == 0);
    m_lblStartTime->setText(QStringLiteral("开始时间：") + DateFormat::stringWithFormat(model.startTime));
    m_lblEndTime->setText(QStringLiteral("截止时间：") + DateFormat::stringWithFormat(model.endTime));
    setNeedsLayout();
}

double ExamDetailHeaderCell::fittingHeight(double width) const
{
    // A one-line name gives 15 + 22 + 10 + 44 + 15 + 1 = 107. The 44 is the two time lines and the
    // last 1 the divider; layoutSubviews uses the same numbers, so keep them in step.
    return kHeaderMargin + headerNameHeight(m_lblName, width) + 10 + 2 * 22 + kHeaderMargin + 1;
}

void ExamDetailHeaderCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double nameHeight = headerNameHeight(m_lblName, width);
    m_lblName->setFrame(QRectF(kHeaderMargin, kHeaderMargin, width - 2 * kHeaderMargin - kHeaderStampSide, nameHeight));
    // The stamp starts 5 above the name, at 10, and keeps its fixed size however tall the name
    // gets.
    m_ivPass->setFrame(QRectF(width - kHeaderMargin - kHeaderStampSide, kHeaderMargin - 5, kHeaderStampSide,
                              kHeaderStampSide));
    // Everything below the name moves down with it: a 44 high name puts the start time at 69 and
    // the end time at 91.
    const double top = kHeaderMargin + nameHeight + 10;
    m_lblStartTime->setFrame(QRectF(kHeaderMargin, top, width - 2 * kHeaderMargin, 22));
    m_lblEndTime->setFrame(QRectF(kHeaderMargin, top + 22, width - 2 * kHeaderMargin, 22));
    m_vDotLine->setFrame(QRectF(kHeaderMargin, contentView()->bounds().height() - 1, width - 2 * kHeaderMargin, 1));
}
