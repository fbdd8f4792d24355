/*
 * Shows a caption, the description cut to a line limit, and a button that asks for the rest.
 * setModel stores the text and limit, and updateMore then compares the cut height with the full
 * one to decide on the button. Both fittingHeight and layoutSubviews run updateMore first, so the
 * row height and the frames agree for the same width. A tap goes through showMore to the delegate;
 * the cell does not lift its own limit, which changes with the next setModel.
 */
#include "exam/screens/ExamDetailDescCell.h"

#include "exam/screens/ExamDetailDescCellDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

#include <QFontMetricsF>

namespace {

constexpr double kDescMargin = 15;
constexpr double kDescTitleHeight = 24;
constexpr double kDescMoreHeight = 28;

} // namespace

ExamDetailDescCell::ExamDetailDescCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    auto *caption = new Label(QRectF(kDescMargin, kDescMargin, 200, kDescTitleHeight));
    caption->setText(QStringLiteral("考试说明"));
    caption->setFont(Font::boldSystemFont(15));
    caption->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
    m_lblDesc = new Label;
    m_lblDesc->setFont(Font::systemFont(14));
    m_lblDesc->setTextColor(AppColor::colorWithHexString(QStringLiteral("#5b5b5b")));
    m_lblDesc->setLineBreakMode(Label::LineBreakMode::CharWrap);
    m_btnMore = new Button;
    m_btnMore->setTitle(QStringLiteral("更多"));
    m_btnMore->setAccessibilityLabel(QStringLiteral("更多"));
    m_btnMore->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_btnMore->addTarget(this, Control::TouchUpInside, [this](Control *) { showMore(); });
    m_vDotLine = new View;
    contentView()->addSubview(caption);
    contentView()->addSubview(m_lblDesc);
    contentView()->addSubview(m_btnMore);
    contentView()->addSubview(m_vDotLine);
    setSelectionStyle(SelectionStyle::None);
}

ExamDetailDescCell::~ExamDetailDescCell() = default;

void ExamDetailDescCell::awakeFromNib()
{
    TableViewCell::awakeFromNib();
    m_vDotLine->setBackgroundPattern(Image::named(QStringLiteral("dot_line")));
}

double ExamDetailDescCell::labelWidth(double width) const
{
    return width - 2 * kDescMargin;
}

void ExamDetailDescCell::setModel(const ExamDetailDescCellModel &model)
{
    m_model = model;
    m_lblDesc->setNumberOfLines(model.descRows);
    m_lblDesc->setText(model.desc);
    const double width = contentView()->bounds().width();
    // Before the first layout the content view can still have no width, so a default stands in.
    // layoutSubviews decides again with the real width.
    updateMore(width > 0 ? width : defaultWidth);
    setNeedsLayout();
}

void ExamDetailDescCell::updateMore(double width)
{
    if (!m_model)
        return;
    // The folded height against the whole text's: "more" only while something is hidden.
    const double folded = m_lblDesc->sizeThatFits(QSizeF(labelWidth(width), 0)).height();
    // This measurement takes no line limit, unlike sizeThatFits on the label, so it gives the
    // height of the unfolded text. Font and wrapping must match the label's, or the two heights
    // could not be compared.
    const double whole = Label::sizeWithFont(m_model->desc, m_lblDesc->font(), QSizeF(labelWidth(width), 10000),
                                             Label::LineBreakMode::CharWrap)
                             .height();
    // If three lines measure 51 and the whole text 85, the button shows. With no limit, an empty
    // measurement, or 51 against 51, it is hidden.
    m_btnMore->setHidden(m_model->descRows == 0 || folded == 0 || folded >= whole);
}

double ExamDetailDescCell::fittingHeight(double width)
{
    // Has to run before the sum, because the button's visibility decides whether its 28 is added.
    updateMore(width);
    const double text = m_lblDesc->sizeThatFits(QSizeF(labelWidth(width), 0)).height();
    // For a folded text 51 high with the button: 15 + 24 + 6 + 51 + 28 + 15 + 1 = 140. The final 1
    // is the dotted line. A short or empty text still counts as 18.
    return kDescMargin + kDescTitleHeight + 6 + std::max(text, 18.0) + (m_btnMore->isHidden() ? 0 : kDescMoreHeight)
           + kDescMargin + 1;
}

void ExamDetailDescCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    updateMore(width);
    // The floor of 18 and the offset below repeat the sum in fittingHeight; change them together,
    // or the text and button no longer fit the row.
    const double text = std::max(m_lblDesc->sizeThatFits(QSizeF(labelWidth(width), 0)).height(), 18.0);
    const double top = kDescMargin + kDescTitleHeight + 6;
    m_lblDesc->setFrame(QRectF(kDescMargin, top, labelWidth(width), text));
    m_btnMore->setFrame(QRectF(width - kDescMargin - 60, top + text, 60, kDescMoreHeight));
    m_vDotLine->setFrame(QRectF(kDescMargin, contentView()->bounds().height() - 1, labelWidth(width), 1));
}

void ExamDetailDescCell::showMore()
{
    // Without a delegate nobody could unfold the text, so the button stays visible.
    ExamDetailDescCellDelegate *target = m_delegate.get();
    if (!target)
        return;
    // Hides the button at once, but updateMore decides again at the next layout. It stays hidden
    // if the delegate supplies a model whose limit no longer cuts the text.
    m_btnMore->setHidden(true);
    target->showMoreInExamDetailDescCell(this);
}
