/*
 * Lays out a name, a text of variable height and a time under each other, and reports the height
 * they need. updateCellWithObject fills the labels and moves the time below the text; the height
 * is then worked out from the label frames.
 */
#include "home/screens/FeedbackDetailCell.h"

#include "home/data/FeedbackModel.h"
#include "home/screens/FeedbackDetailCellObject.h"
#include "home/screens/PersonalParts.h"
#include "platform/ui/Label.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/ViewMetrics.h"

FeedbackDetailCell::FeedbackDetailCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, 80));
    setBackgroundColor(Qt::white);
    setSelectionStyle(SelectionStyle::None);
    m_lblName = PersonalParts::label(QRectF(15, 12, 345, 18), 14, QColor(0x28, 0x9b, 0x62));
    m_lblContent = PersonalParts::label(QRectF(15, 36, 345, 20), 15, PersonalParts::darkText());
    m_lblContent->setNumberOfLines(0);
    m_lblContent->setAutoresizingMask(View::FlexibleWidth);
    m_lblTime = PersonalParts::label(QRectF(15, 64, 345, 14), 12, PersonalParts::greyText());
    for (Label *label : {m_lblName, m_lblContent, m_lblTime})
        contentView()->addSubview(label);
    // Comes after the labels are added, so that their starting frames are there to be stored.
    storeSubViewFrame();
}

FeedbackDetailCell::~FeedbackDetailCell() = default;

void FeedbackDetailCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<FeedbackDetailCellObject *>(object);
    // An object of another type, or one without a feedback, leaves the labels as they were.
    if (!row || !row->feedback())
        return;
    const FeedbackModel &feedback = *row->feedback();
    m_lblName->setText(feedback.user_feedback_reply_man);
    LabelSize::setSmartTextMinSize(m_lblContent, feedback.user_feedback_reply);
    m_lblTime->setText(DateFormat::stringWithFormat(feedback.user_feedback_reply_time, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Needs the text label's new size, so it follows the sizing above. The gap of 8 matches the
    // starting layout, where the text ends at 56 and the time begins at 64; a text 60 high ends at
    // 96 and puts the time at 104.
    ViewMetrics::setTop(m_lblTime, m_lblContent->frame().bottom() + 8);
    // Trimming drops the blanks that join leaves at the ends when the name or the time is empty.
    setAccessibilityLabel(QStringList{feedback.user_feedback_reply_man, feedback.user_feedback_reply, m_lblTime->text()}
                              .join(QLatin1Char(' '))
                              .trimmed());
}

double FeedbackDetailCell::calculatedContentHeightFromSubviewFrames()
{
    return double(minHeightFromSubViewFrames());
}
