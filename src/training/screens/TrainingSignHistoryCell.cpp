/*
 * Shows one sign-in slot as a time window at the left and a state at the right. The constructor
 * divides the row between the two labels, and setting a model rewrites both texts, the state's
 * colour and the accessibility label, so a reused cell keeps nothing of its former slot.
 */
#include "training/screens/TrainingSignHistoryCell.h"

#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "training/screens/TrainingCellParts.h"

TrainingSignHistoryCell::TrainingSignHistoryCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    // The state takes what its longest text needs at the right; the slot's window, two full
    // dates and times, has the rest of the row.
    constexpr double statusWidth = 48;
    constexpr double margin = 15;
    // The state starts at 375 - 15 - 48 = 312. The time runs from 15 for 291, to 306, which leaves
    // a gap of 6.
    const double statusLeft = 375 - margin - statusWidth;
    m_lblTime = TrainingCellParts::label(QRectF(margin, 22, statusLeft - 6 - margin, 20), 15, QColor(0x33, 0x33, 0x33));
    // Extra width goes to the time, while the state keeps its width and stays at the right edge.
    m_lblTime->setAutoresizingMask(View::FlexibleWidth);
    contentView()->addSubview(m_lblTime);
    m_lblStatus = TrainingCellParts::label(QRectF(statusLeft, 22, statusWidth, 20), 15, QColor(0x28, 0x9b, 0x62));
    m_lblStatus->setAutoresizingMask(View::FlexibleLeftMargin);
    m_lblStatus->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    contentView()->addSubview(m_lblStatus);
}

TrainingSignHistoryCell::~TrainingSignHistoryCell() = default;

void TrainingSignHistoryCell::setModel(const TrainingSignHistoryCellModel &model)
{
    m_model = model;
    m_lblTime->setText(QStringLiteral("%1~%2").arg(TrainingCellParts::minuteText(model.beginTime),
                                                  TrainingCellParts::minuteText(model.endTime)));
    // Only 1 counts as signed in; any other value, including the model's default 0, reads as
    // absent.
    const bool signedIn = model.signStatus == 1;
    m_lblStatus->setText(signedIn ? QStringLiteral("已签到") : QStringLiteral("缺勤"));
    m_lblStatus->setTextColor(AppColor::colorWithHexString(signedIn ? QStringLiteral("#289b62") : QStringLiteral("#d8261c")));
    // Built from the labels, so it has to follow the lines that set their texts.
    setAccessibilityLabel(m_lblTime->text() + QLatin1Char(' ') + m_lblStatus->text());
}
