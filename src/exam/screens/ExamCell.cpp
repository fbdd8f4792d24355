/*
 * Draws one exam row: the title and its two times in a left column, the pass state and the
 * remaining time in a narrow right one. setModel stores the exam, writes the texts at once and
 * asks for a new layout, since the title's height moves everything below it. fittingHeight and
 * layoutSubviews do the same arithmetic separately and have to be changed together.
 */
#include "exam/screens/ExamCell.h"

#include "platform/AttributedString.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"

namespace {

constexpr double kExamCellMargin = 15;
constexpr double kExamCellSideWidth = 90;
constexpr double kExamCellTimeRow = 20;

// The label comes back without a parent; the caller has to add it to a view.
Label *examCellLabel(double size, const QString &colour)
{
    auto *label = new Label;
    label->setFont(Font::systemFont(size));
    label->setTextColor(AppColor::colorWithHexString(colour));
    return label;
}

} // namespace

ExamCell::ExamCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    m_lblName = examCellLabel(16, QStringLiteral("#3b3b3b"));
    // Zero means no line limit, so a long title wraps and the row grows.
    m_lblName->setNumberOfLines(0);
    m_lblStartTime = examCellLabel(13, QStringLiteral("#8d8d8c"));
    m_lblEndTime = examCellLabel(13, QStringLiteral("#8d8d8c"));
    m_lblStatus = examCellLabel(13, QStringLiteral("#3b3b3b"));
    m_lblStatus->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblRestDay = examCellLabel(13, QStringLiteral("#3b3b3b"));
    m_lblRestDay->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (Label *label : {m_lblName, m_lblStartTime, m_lblEndTime, m_lblStatus, m_lblRestDay})
        contentView()->addSubview(label);
}

ExamCell::~ExamCell() = default;

void ExamCell::setModel(const ExamCellModel &model)
{
    m_model = model;
    writeTexts();
    setNeedsLayout();
}

// Works from the given title and width, not from the stored model. At width 375 the title gets 375
// - 30 - 90 = 255; a title of 20 or less gives 15 + 20 + 6 + 40 + 15 = 96, and one measuring 38
// gives 114.
double ExamCell::fittingHeight(const QString &examName, double width)
{
    const double nameWidth = width - 2 * kExamCellMargin - kExamCellSideWidth;
    const QSizeF name = Label::sizeWithFont(examName, m_lblName->font(), QSizeF(nameWidth, 0));
    return kExamCellMargin + std::max(name.height(), 20.0) + 6 + 2 * kExamCellTimeRow + kExamCellMargin;
}

void ExamCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double nameWidth = width - 2 * kExamCellMargin - kExamCellSideWidth;
    const QSizeF name = Label::sizeWithFont(m_lblName->text(), m_lblName->font(), QSizeF(nameWidth, 0));
    const double nameHeight = std::max(name.height(), 20.0);
    m_lblName->setFrame(QRectF(kExamCellMargin, kExamCellMargin, nameWidth, nameHeight));
    const double timesTop = kExamCellMargin + nameHeight + 6;
    m_lblStartTime->setFrame(QRectF(kExamCellMargin, timesTop, nameWidth, kExamCellTimeRow));
    m_lblEndTime->setFrame(QRectF(kExamCellMargin, timesTop + kExamCellTimeRow, nameWidth, kExamCellTimeRow));
    // At width 375 this is 270, exactly where the title column ends (15 + 255), so the columns
    // touch but do not overlap.
    const double sideLeft = width - kExamCellMargin - kExamCellSideWidth;
    m_lblStatus->setFrame(QRectF(sideLeft, kExamCellMargin, kExamCellSideWidth, 20));
    // Shares the closing time's line, so it moves down with a longer title, while the status stays
    // at the top.
    m_lblRestDay->setFrame(QRectF(sideLeft, timesTop + kExamCellTimeRow, kExamCellSideWidth, kExamCellTimeRow));
}

void ExamCell::writeTexts()
{
    if (!m_model)
        return;
    const ExamCellModel &model = *m_model;
    // Read once, so that the opening and closing checks below judge the same moment.
    const QDateTime now = DateFormat::now();
    m_lblName->setText(model.examName);
    m_lblStartTime->setText(QStringLiteral("开始时间：") + DateFormat::stringWithFormat(model.beginTime));
    m_lblEndTime->setText(QStringLiteral("截止时间：") + DateFormat::stringWithFormat(model.endTime));

    const QColor dark = AppColor::colorWithHexString(QStringLiteral("#3b3b3b"));
    const QColor grey = AppColor::colorWithHexString(QStringLiteral("#8d8d8c"));
    m_lblRestDay->setFont(Font::systemFont(13));
    // A missing opening time counts as open: the exam is not hidden behind "未开始".
    if (model.beginTime.isValid() && model.beginTime > now) {
        m_lblStatus->setHidden(true);
        m_lblRestDay->setTextColor(dark);
        m_lblRestDay->setText(QStringLiteral("未开始"));
        return;
    }
    // A reused row may have been hidden by an exam that was not yet open.
    m_lblStatus->setHidden(false);
    m_lblStatus->setText(model.status == 0 ? QStringLiteral("未通过") : QStringLiteral("已通过"));
    // Has to come before the day count: an exam that closed at 10:00 today still has restDay 0 at
    // 15:00 and would otherwise read "截止今天".
    if (model.endTime.isValid() && now > model.endTime) {
        m_lblRestDay->setTextColor(grey);
        m_lblRestDay->setText(QStringLiteral("已截止"));
    } else if (!model.endTime.isValid()) {
        // A missing closing time also gives restDay 0, so it is sorted out before the test for
        // today.
        m_lblRestDay->setTextColor(grey);
        m_lblRestDay->setText(QStringLiteral("正在进行中"));
    } else if (model.restDay == 0) {
        m_lblRestDay->setTextColor(dark);
        m_lblRestDay->setText(QStringLiteral("截止今天"));
    } else if (model.restDay <= 10) {
        const QString number = QString::number(model.restDay);
        AttributedString text(QStringLiteral("剩余%1天").arg(number));
        AttributedString::Attributes whole;
        whole.foregroundColor = dark;
        text.addAttributes(0, text.length(), whole);
        AttributedString::Attributes figure;
        figure.foregroundColor = AppColor::colorWithHexString(QStringLiteral("#289662"));
        figure.font = Font::systemFont(13);
        // Position 2 skips "剩余": 7 days colours one character and 10 days two. Applied after the
        // whole-text colour so that the green wins for the figure.
        text.addAttributes(2, number.size(), figure);
        m_lblRestDay->setAttributedText(text);
    } else {
        // More than 10 days left: no count is shown.
        m_lblRestDay->setTextColor(grey);
        m_lblRestDay->setText(QStringLiteral("正在进行中"));
    }
}
