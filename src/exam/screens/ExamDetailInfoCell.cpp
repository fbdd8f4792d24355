/*
 * Lists six facts as caption and value pairs, held in two parallel lists that share one index.
 * setModel writes the model's texts into the values through accessors with fixed indexes.
 * fittingHeight and layoutSubviews then walk the values with the same row formula, so a value that
 * wraps makes the cell taller and pushes the later rows down.
 */
#include "exam/screens/ExamDetailInfoCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

namespace {

constexpr double kInfoMargin = 15;
constexpr double kInfoCaptionWidth = 80;
constexpr double kInfoRowHeight = 26;

} // namespace

ExamDetailInfoCell::ExamDetailInfoCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    // The order is a contract with the accessors in the header: the fourth caption, 最高得分, belongs
    // to lblBestScore at index 3. Moving or inserting a caption means changing those indexes too.
    const QStringList captions{QStringLiteral("考试时长："), QStringLiteral("试卷总分："), QStringLiteral("及格分数："),
                               QStringLiteral("最高得分："), QStringLiteral("考试次数："), QStringLiteral("题目数量：")};
    for (const QString &text : captions) {
        auto *caption = new Label;
        caption->setText(text);
        caption->setFont(Font::systemFont(14));
        caption->setTextColor(AppColor::colorWithHexString(QStringLiteral("#8d8d8c")));
        auto *value = new Label;
        value->setFont(Font::systemFont(14));
        value->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
        // Lets long values wrap; the question breakdown is the likeliest to need it.
        value->setNumberOfLines(0);
        contentView()->addSubview(caption);
        contentView()->addSubview(value);
        m_captions.append(caption);
        m_values.append(value);
    }
    m_vDotLine = new View;
    contentView()->addSubview(m_vDotLine);
    setSelectionStyle(SelectionStyle::None);
}

ExamDetailInfoCell::~ExamDetailInfoCell() = default;

void ExamDetailInfoCell::awakeFromNib()
{
    TableViewCell::awakeFromNib();
    m_vDotLine->setBackgroundPattern(Image::named(QStringLiteral("dot_line")));
}

void ExamDetailInfoCell::setModel(const ExamDetailInfoCellModel &model)
{
    // The labels hold text only, so the model is kept for callers that want the figures behind it.
    m_model = model;
    lblDuration()->setText(model.durationText());
    lblTotalScore()->setText(ExamDetailInfoCellModel::scoreText(model.totalScore));
    lblPassScore()->setText(ExamDetailInfoCellModel::scoreText(model.passScore));
    lblBestScore()->setText(ExamDetailInfoCellModel::scoreText(model.bestScore));
    lblExamCount()->setText(model.examCountText());
    lblExerciseCount()->setText(model.exerciseText());
    setNeedsLayout();
}

double ExamDetailInfoCell::fittingHeight(double width) const
{
    // At width 375 a value gets 375 - 30 - 80 = 265.
    const double valueWidth = width - 2 * kInfoMargin - kInfoCaptionWidth;
    // With six values that each fit the base row, the result is 15 + 6 * 26 + 15 = 186. It depends
    // on the label texts, so setModel has to come first.
    double height = kInfoMargin;
    for (const Label *value : m_values)
        height += std::max(kInfoRowHeight, value->sizeThatFits(QSizeF(valueWidth, 0)).height() + 6);
    return height + kInfoMargin;
}

void ExamDetailInfoCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double valueWidth = width - 2 * kInfoMargin - kInfoCaptionWidth;
    double top = kInfoMargin;
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        // A value 34 high needs 34 + 6 = 40 and beats the base of 26, while one 17 high needs 23
        // and gets 26. fittingHeight must use the same formula.
        const double height = std::max(kInfoRowHeight, m_values.at(i)->sizeThatFits(QSizeF(valueWidth, 0)).height() + 6);
        // The caption keeps the base height even when its value's row is taller.
        m_captions.at(i)->setFrame(QRectF(kInfoMargin, top, kInfoCaptionWidth, kInfoRowHeight));
        m_values.at(i)->setFrame(QRectF(kInfoMargin + kInfoCaptionWidth, top, valueWidth, height));
        top += height;
    }
    // The divider lies inside the bottom margin, so fittingHeight adds nothing for it.
    m_vDotLine->setFrame(QRectF(kInfoMargin, contentView()->bounds().height() - 1, width - 2 * kInfoMargin, 1));
}
