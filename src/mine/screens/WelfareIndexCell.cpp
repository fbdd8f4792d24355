/*
 * Draws one task row of a card, with the texts on the left and one of two controls on the right.
 * Both controls are created once in the constructor, and filling the cell only switches which one
 * is hidden, so a reused cell keeps its views. A tap on either control ends in actionTake, which
 * hands it to the owner's callback or else to the table's delegate. The corner flags are stored in
 * the cell, and every layout pass applies them again, so the mask follows the background when its
 * width changes.
 */
#include "mine/screens/WelfareIndexCell.h"

#include "mine/data/EverydayTaskModel.h"
#include "mine/screens/MineParts.h"
#include "platform/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "toolkit/view/ViewRoundCorner.h"

namespace {

const QColor kWelfareExpColour(40, 155, 98);
const QColor kWelfareGoldColour(255, 162, 0);
const QColor kWelfareSignColour(47, 150, 255);
const QColor kWelfareTakeColour(40, 155, 98);

// Joins the plain strings into a new text and copies the earlier runs over, because the new text
// starts without their attributes. With exp 5 and gold 10, "奖励" has length 2, so the experience
// piece takes positions 2 to 7 and the coin piece starts at 8.
void appendColoured(AttributedString &text, const QString &piece, const QColor &colour)
{
    // Read before the join, since the old length is where the new piece begins.
    const qsizetype from = text.length();
    AttributedString joined(text.string() + piece);
    for (const AttributedString::Run &run : text.runs()) {
        if (!run.attributes.isEmpty())
            joined.addAttributes(run.location, run.length, run.attributes);
    }
    // Replaced only after the loop, which still reads the old runs from text.
    text = joined;
    AttributedString::Attributes attributes;
    attributes.foregroundColor = colour;
    text.addAttributes(from, piece.size(), attributes);
}

} // namespace

WelfareIndexCell::WelfareIndexCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(SelectionStyle::None);
    // Leaves a margin of 8 on both sides of the 375 wide cell (8 + 359 + 8). The cell itself is
    // transparent, so the table shows through at the margins and the rounded corners.
    m_vBackground = new View(QRectF(8, 0, 359, rowHeight));
    m_vBackground->setBackgroundColor(Qt::white);
    m_vBackground->setAutoresizingMask(View::FlexibleWidth);
    m_labContent = MineParts::label(QRectF(15, 10, 240, 22), 15, QColor(0x33, 0x33, 0x33));
    m_lblReward = MineParts::label(QRectF(15, 34, 240, 18), 12, QColor(0x99, 0x99, 0x99));
    // The to-do mark is a button as the take button is: a tap on it is a tap on its row, and the
    // keyboard and a reader reach it by its text.
    auto *mark = new Button(QRectF(285, 19, 60, 24));
    mark->setTitle(QStringLiteral("去完成"));
    mark->setTitleColor(QColor(0x99, 0x99, 0x99));
    mark->titleLabel()->setFont(Font::systemFont(13));
    mark->setAccessibilityLabel(mark->title());
    mark->setBorderColor(QColor(0xcc, 0xcc, 0xcc));
    mark->setBorderWidth(1);
    mark->setCornerRadius(12);
    mark->addTarget(this, Control::TouchUpInside, [this](Control *) { actionTake(); });
    m_vToFinish = mark;
    m_btnTake = new Button(QRectF(285, 17, 60, 28));
    m_btnTake->setTitleColor(Qt::white);
    m_btnTake->titleLabel()->setFont(Font::systemFont(14));
    m_btnTake->setCornerRadius(4);
    // A fresh cell starts with the to-do mark visible. Filling the cell sets the two hidden flags
    // in opposite ways, so the overlapping controls are not shown together.
    m_btnTake->setHidden(true);
    m_btnTake->addTarget(this, Control::TouchUpInside, [this](Control *) { actionTake(); });
    // The line ends at the right edge of the background (15 + 344 = 359), inset on the left only.
    m_vBottomLine = MineParts::line(QRectF(15, rowHeight - 0.5, 344, 0.5));
    for (View *view : {static_cast<View *>(m_labContent), static_cast<View *>(m_lblReward), m_vToFinish,
                       static_cast<View *>(m_btnTake), m_vBottomLine})
        m_vBackground->addSubview(view);
    contentView()->addSubview(m_vBackground);
}

WelfareIndexCell::~WelfareIndexCell() = default;

unsigned WelfareIndexCell::roundedCornersFor(bool isFirst, bool isBottom)
{
    if (isFirst)
        return ViewRoundCorner::TopLeft | ViewRoundCorner::TopRight;
    if (isBottom)
        return ViewRoundCorner::BottomLeft | ViewRoundCorner::BottomRight;
    return 0;
}

AttributedString WelfareIndexCell::rewardText(qint64 exp, qint64 gold)
{
    AttributedString text(QStringLiteral("奖励"));
    if (exp > 0)
        appendColoured(text, QStringLiteral("   %1经验").arg(exp), kWelfareExpColour);
    if (gold > 0)
        appendColoured(text, QStringLiteral("   %1金币").arg(gold), kWelfareGoldColour);
    return text;
}

// Fills the texts and picks the control from the task's action. The switch sets both hidden flags
// in each known case, because a reused cell may still show the other control. The spoken label is
// built last, from what the views then hold.
void WelfareIndexCell::setupCellWithEveryTaskModel(const EverydayTaskModel &task)
{
    m_labContent->setText(task.task_name);
    m_lblReward->setAttributedText(rewardText(task.exp, task.gold));
    switch (task.action) {
    case EverydayTaskModel::SignIn:
    case EverydayTaskModel::TakeReward: {
        const bool signIn = task.action == EverydayTaskModel::SignIn;
        m_vToFinish->setHidden(true);
        m_btnTake->setHidden(false);
        m_btnTake->setTitle(signIn ? QStringLiteral("签到") : QStringLiteral("领取"));
        m_btnTake->setAccessibilityLabel(m_btnTake->title());
        m_btnTake->setBackgroundColor(signIn ? kWelfareSignColour : kWelfareTakeColour);
        break;
    }
    case EverydayTaskModel::BirthdayWishes:
    case EverydayTaskModel::Rule21:
        m_vToFinish->setHidden(false);
        m_btnTake->setHidden(true);
        break;
    default:
        // A task of no known kind leaves the row's control as the reused cell had it.
        break;
    }
    // The row says what its control offers, as a sighted person reads it at the row's end.
    QString control;
    // Asks the views rather than the task's action, so the label also matches the control when the
    // switch left it untouched.
    if (!m_btnTake->isHidden())
        control = m_btnTake->title();
    else if (!m_vToFinish->isHidden())
        control = QStringLiteral("去完成");
    setAccessibilityLabel(QStringList{m_labContent->text(), m_lblReward->text(), control}.join(QLatin1Char(' ')).trimmed());
}

// Must be called for each row that is filled, middle rows included, as a reused cell otherwise
// keeps the line and corners of its former place. The direct call to layoutSubviews shows the new
// corners without waiting for a layout pass.
void WelfareIndexCell::configBorderCorner(bool isFirst, bool isBottom)
{
    m_vBottomLine->setHidden(isBottom);
    m_roundedCorners = roundedCornersFor(isFirst, isBottom);
    layoutSubviews();
}

void WelfareIndexCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    // A row without rounded corners has to clear the mask, which may remain from an earlier use as
    // a first or last row.
    if (m_roundedCorners)
        ViewRoundCorner::enableRoundCornerWithRectCorner(m_vBackground, m_roundedCorners, cornerRadius);
    else
        m_vBackground->setMaskPath(std::nullopt);
}

// The callback, when set, replaces the row selection instead of adding to it. Without it the cell
// looks up its own index path in the table, and the tap is dropped if the cell is in no table, has
// no index path there or the table has no delegate.
void WelfareIndexCell::actionTake()
{
    if (takeRewardAtCell) {
        takeRewardAtCell(this);
        return;
    }
    TableView *table = tableView();
    const std::optional<IndexPath> row = table ? table->indexPathForCell(this) : std::nullopt;
    if (row && table->delegate())
        table->delegate()->didSelectRow(table, *row);
}
