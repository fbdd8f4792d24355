/*
 * Lays out a reward as a white card with a painted stamp button, and fills it for the row being
 * shown. The constructor builds the views once; setupCellWith then rewrites their contents
 * whenever the cell is used for a reward. A tap on the stamp runs actionGetReward, which passes
 * the cell itself to the getReward callback, and the receiver finds the reward through reward().
 * That link is weak, so the list that supplies the rewards must keep them alive.
 */
#include "mine/screens/TakeRewardCell.h"

#include "mine/data/RewardModel.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/foundation/DateFormat.h"

#include <QPainter>
#include <QtMath>

#include <numbers>

namespace {

const QColor kStampRed(241, 90, 74);

// The take button as a round stamp pressed on slightly askew: its ring and "领取" are drawn
// turned by a sixteenth of a half turn about the centre. A view's transform only moves and
// scales it, so the turn is painted here, inside the button's own square.
class RewardStamp final : public Button
{
public:
    explicit RewardStamp(const QRectF &frame)
        : Button(frame)
    {
        // "领取" is painted and not set as a title, so the button's accessible name has to be given
        // separately.
        setAccessibilityLabel(QStringLiteral("领取"));
    }

    void drawRect(QPainter &painter, const QRectF &) override
    {
        const QRectF box = bounds();
        const QPointF centre = box.center();
        // Paired with restore() at the end, so that the opacity, pen and rotation set here don't
        // leak into later painting.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        if (isHighlighted())
            painter.setOpacity(0.5);
        painter.setPen(QPen(kStampRed, 2));
        painter.setBrush(Qt::NoBrush);
        // A pen of width 2 reaches one point to either side of its path. Pulling the path in by 1
        // makes a ring of 58 in a 60 point square, whose stroke just touches the edges instead of
        // being cut off.
        painter.drawEllipse(box.adjusted(1, 1, -1, -1));
        // QPainter turns about its origin, so the origin moves to the centre, the painter turns by
        // 180 / 16 = 11.25 degrees, and the origin moves back. Without the two moves the text
        // would swing round the top left corner.
        painter.translate(centre);
        painter.rotate(qRadiansToDegrees(std::numbers::pi / 16));
        painter.translate(-centre);
        painter.setFont(Font::boldSystemFont(15));
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("领取"));
        painter.restore();
    }
};

} // namespace

void TakeRewardCell::prepareTable(TableView *table, const QString &name)
{
    table->setBackgroundColor(QColor(227, 227, 227));
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setAccessibilityLabel(name);
    // Rows dequeue by this identifier, so the table must be prepared before it is asked for its
    // first cell.
    table->registerNib(TableView::nibOfClass<TakeRewardCell>(), kIdentifier);
}

TakeRewardCell::TakeRewardCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    // The card starts 8 points down and is 92 high, which leaves an 8 point gap above it in a row
    // of 100. At 355 wide it keeps 10 points free on both sides.
    auto *card = new View(QRectF(10, 8, 355, rowHeight - 8));
    card->setBackgroundColor(Qt::white);
    card->setCornerRadius(4);
    card->setAutoresizingMask(View::FlexibleWidth);
    m_labTitle = MineParts::label(QRectF(15, 10, 240, 22), 16, QColor(0x33, 0x33, 0x33), true);
    auto *expCaption = MineParts::label(QRectF(15, 38, 34, 18), 13, QColor(0x99, 0x99, 0x99));
    expCaption->setText(QStringLiteral("经验"));
    m_labEXP = MineParts::label(QRectF(49, 38, 60, 18), 13, QColor(57, 154, 99));
    auto *goldCaption = MineParts::label(QRectF(115, 38, 34, 18), 13, QColor(0x99, 0x99, 0x99));
    goldCaption->setText(QStringLiteral("金币"));
    m_labJinbi = MineParts::label(QRectF(149, 38, 60, 18), 13, QColor(253, 144, 11));
    m_labSender = MineParts::label(QRectF(15, 64, 150, 18), 12, QColor(0x99, 0x99, 0x99));
    m_labDate = MineParts::label(QRectF(165, 64, 100, 18), 12, QColor(0x99, 0x99, 0x99));
    m_btnGetReward = new RewardStamp(QRectF(275, 16, 60, 60));
    m_btnGetReward->addTarget(this, Control::TouchUpInside, [this](Control *) { actionGetReward(); });
    for (View *view : {static_cast<View *>(m_labTitle), static_cast<View *>(expCaption), static_cast<View *>(m_labEXP),
                       static_cast<View *>(goldCaption), static_cast<View *>(m_labJinbi),
                       static_cast<View *>(m_labSender), static_cast<View *>(m_labDate),
                       static_cast<View *>(m_btnGetReward)})
        card->addSubview(view);
    contentView()->addSubview(card);
}

TakeRewardCell::~TakeRewardCell() = default;

void TakeRewardCell::setupCellWith(const std::shared_ptr<RewardModel> &reward)
{
    // Stored before the null check, so reward() also returns null after a null reward; the labels
    // are not touched in that case.
    m_reward = reward;
    if (!reward)
        return;
    m_labTitle->setText(reward->name);
    m_labEXP->setText(QString::number(reward->exp));
    m_labJinbi->setText(QString::number(reward->gold));
    m_labSender->setText(reward->send_staff_name);
    m_labDate->setText(DateFormat::stringWithFormat(reward->send_date, QStringLiteral("MM-dd  HH:mm")));
    // Assigned in both directions: a reused cell whose last reward was already taken shows its
    // stamp again for one that still waits.
    m_btnGetReward->setHidden(reward->is_take);
    setAccessibilityLabel(QStringLiteral("%1 经验%2 金币%3 %4").arg(reward->name).arg(reward->exp).arg(reward->gold)
                              .arg(reward->send_staff_name));
}

void TakeRewardCell::actionGetReward()
{
    // An empty std::function would throw when called, so a tap without a callback does nothing.
    if (getReward)
        getReward(this);
}
