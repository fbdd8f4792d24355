/*
 * Lays out a feedback row and moves its parts to fit the text. The constructor creates the views
 * at starting positions. An update sets the text first, which sizes the label, and then places the
 * arrow, status badge, time and separator from the label's bottom edge. The row height is worked
 * out from the subview frames, so it depends on the update having run before.
 */
#include "home/screens/FeedbackCell.h"

#include "home/data/FeedbackModel.h"
#include "home/screens/FeedbackCellObject.h"
#include "home/screens/PersonalParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/ViewMetrics.h"

namespace {

const QString kFeedbackTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

FeedbackCell::FeedbackCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, 90));
    setBackgroundColor(Qt::white);
    View *content = contentView();
    m_lblContent = PersonalParts::label(QRectF(15, 12, 315, 20), 15, PersonalParts::darkText());
    // Zero sets no limit on the number of lines, so the whole text can show.
    m_lblContent->setNumberOfLines(0);
    m_lblContent->setAutoresizingMask(View::FlexibleWidth);
    m_ivArrow = new ImageView(QRectF(345, 18, 14, 14));
    m_ivArrow->setImage(Image::named(QStringLiteral("personal_arrow_right")));
    m_ivArrow->setAutoresizingMask(View::FlexibleLeftMargin);
    m_lblStatus = PersonalParts::label(QRectF(15, 52, 52, 20), 12, Qt::white);
    m_lblStatus->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_lblStatus->setCornerRadius(3);
    m_lblStatus->setClipsToBounds(true);
    m_lblTime = PersonalParts::label(QRectF(77, 57, 200, 14), 12, PersonalParts::greyText());
    m_vLine = PersonalParts::line(QRectF(0, 84, 375, 0.5));
    for (View *view : {static_cast<View *>(m_lblContent), static_cast<View *>(m_ivArrow),
                       static_cast<View *>(m_lblStatus), static_cast<View *>(m_lblTime), m_vLine})
        content->addSubview(view);
    // Comes last, when all the subviews have been added and have their starting frames.
    storeSubViewFrame();
}

FeedbackCell::~FeedbackCell() = default;

void FeedbackCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<FeedbackCellObject *>(object);
    if (!row || !row->feedback())
        return;
    const FeedbackModel &feedback = *row->feedback();
    // Has to come before the positions below, which are worked out from the label's resulting
    // frame.
    LabelSize::setSmartTextMinSize(m_lblContent, feedback.user_feedback_content);
    // A state other than Handled, whatever its value, shows as not handled.
    const bool handled = feedback.user_feedback_state == FeedbackModel::Handled;
    m_lblStatus->setText(handled ? QStringLiteral("已处理") : QStringLiteral("未处理"));
    m_lblStatus->setBackgroundColor(handled ? QColor(90, 173, 24) : QColor(238, 124, 49));
    m_lblTime->setText(DateFormat::stringWithFormat(feedback.user_feedback_time, kFeedbackTimeFormat));
    // If the label keeps its top of 12 and height of 20, the bottom is 32: the arrow moves to 26,
    // the badge to 52, the time to 57 and the line to 57 + 14 + 13 = 84. A label 20 points higher
    // moves all four down by 20.
    const double contentBottom = m_lblContent->frame().bottom();
    ViewMetrics::setTop(m_ivArrow, contentBottom - 6);
    ViewMetrics::setTop(m_lblStatus, contentBottom + 20);
    ViewMetrics::setTop(m_lblTime, contentBottom + 25);
    ViewMetrics::setTop(m_vLine, m_lblTime->frame().bottom() + 13);
    // Joins text, status and time into one spoken phrase; trimming removes the space an empty
    // first or last part would leave.
    setAccessibilityLabel(QStringList{feedback.user_feedback_content, m_lblStatus->text(), m_lblTime->text()}
                              .join(QLatin1Char(' '))
                              .trimmed());
}

double FeedbackCell::calculatedContentHeightFromSubviewFrames()
{
    return double(minHeightFromSubViewFrames());
}
