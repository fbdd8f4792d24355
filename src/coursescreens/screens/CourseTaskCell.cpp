/*
 * Shows one task of a course as a row: its kind, its title with progress, and its reward or state.
 * shouldUpdateCellWithObject takes the task from the row object, draws it, shapes the row's end
 * and then observes the task. A later change of the count or of the collected flag redraws the
 * texts through configCellwithTask. At most one observation is held, and it is dropped on a new
 * task, on reuse and on destruction.
 */
#include "coursescreens/screens/CourseTaskCell.h"

#include "coursescreens/screens/CourseTaskCellObj.h"
#include "platform/AttributedString.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/ViewRoundCorner.h"

#include <algorithm>

CourseTaskCell::CourseTaskCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    // The 320 width is a starting size: the background stretches with the cell, and shapeRow
    // refits the bottom line.
    setFrame(QRectF(0, 0, 320, kRowHeight));
    setSelectionStyle(SelectionStyle::None);
    m_vBackground = new View(QRectF(0, 0, 320, kRowHeight));
    m_vBackground->setAutoresizingMask(View::FlexibleWidth);
    m_vBackground->setBackgroundColor(Qt::white);
    m_lblTaskTypeName = new Label(QRectF(24, 14, 120, 20));
    m_lblTaskTypeName->setFont(Font::systemFont(13));
    m_lblTaskTypeName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_lblTaskName = new Label(QRectF(24, 38, 280, 22));
    m_lblTaskName->setFont(Font::systemFont(15));
    m_lblTaskRewards = new Label(QRectF(24, 66, 280, 20));
    m_lblTaskRewards->setFont(Font::systemFont(13));
    m_vBottomLine = new View(QRectF(24, kRowHeight - 1, 296, 1));
    m_vBottomLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#eeeeee")));
    m_vBackground->addSubview(m_lblTaskTypeName);
    m_vBackground->addSubview(m_lblTaskName);
    m_vBackground->addSubview(m_lblTaskRewards);
    m_vBackground->addSubview(m_vBottomLine);
    contentView()->addSubview(m_vBackground);
}

CourseTaskCell::~CourseTaskCell()
{
    stopObserving();
}

bool CourseTaskCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<CourseTaskCellObj *>(object);
    const auto task = row ? std::dynamic_pointer_cast<TaskModel>(row->record()) : nullptr;
    // An object that carries no task leaves the cell's content and observation as they were.
    if (!task)
        return true;
    // Has to run before m_task changes, because the observer is removed from the task that m_task
    // points to.
    stopObserving();
    m_task = task;
    configCellwithTask(task);
    shapeRow(row->endOffSection());
    QPointer<CourseTaskCell> self(this);
    m_observation = task->changeNotice().observe([self](const QString &field) {
        if (self)
            self->observeValueForKeyPath(field);
    });
    return true;
}

void CourseTaskCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    stopObserving();
}

// Safe to repeat: 0 stands for no observation. m_task itself is kept.
void CourseTaskCell::stopObserving()
{
    if (m_task && m_observation)
        m_task->changeNotice().removeObserver(m_observation);
    m_observation = 0;
}

void CourseTaskCell::observeValueForKeyPath(const QString &field)
{
    if ((field == QLatin1String("count") || field == QLatin1String("has_get")) && m_task)
        configCellwithTask(m_task);
}

void CourseTaskCell::configCellwithTask(const TaskModel::Ptr &task)
{
    if (!task)
        return;
    // Progress never shows more than the total: a count of 7 with a total of 5 reads 5 / 5.
    const qint64 shown = std::min(task->count(), task->total);
    if (task->is_pass_way) {
        m_lblTaskTypeName->setText(QStringLiteral("通过方式"));
        m_lblTaskName->setText(QStringLiteral("%1 （ %2 / %3 ）").arg(task->title).arg(shown).arg(task->total));
    } else {
        m_lblTaskTypeName->setText(QStringLiteral("额外奖励"));
        m_lblTaskName->setText(QStringLiteral("%1（ %2 / %3 ）").arg(task->title).arg(shown).arg(task->total));
    }
    QString rewards = task->rewardDesc();
    if (task->is_pass_way) {
        // With neither coins nor experience there is nothing to collect, so meeting the condition
        // is enough to show "已通过". With a reward of 10 coins, the reward text stays until has_get
        // is set.
        const bool noReward = task->reward_coin.toLongLong() == 0 && task->reward_exp.toLongLong() == 0;
        if (task->has_get || (noReward && task->ifConditionSatisfied()))
            rewards = QStringLiteral("已通过");
    } else if (task->has_get) {
        rewards = QStringLiteral("已领取");
    }
    AttributedString text(rewards);
    // 2 is the length of "奖励", so colouring starts behind it; -1 switches both reward colours off
    // for other texts.
    const qsizetype start = rewards.startsWith(QStringLiteral("奖励")) ? 2 : -1;
    const qsizetype expEnd = rewards.indexOf(QStringLiteral("经验"));
    const qsizetype coinEnd = rewards.indexOf(QStringLiteral("金币"));
    qsizetype from = start;
    if (start >= 0 && expEnd >= 0) {
        AttributedString::Attributes green;
        green.foregroundColor = QColor(80, 157, 109);
        // For "奖励10经验5金币" the experience word is at 4, so green covers 4 characters from 2,
        // "10经验". Gold then starts at 6; the coin word is at 7, giving 3 characters, "5金币".
        text.addAttributes(start, expEnd + 2 - start, green);
        from = expEnd + 2;
    }
    // If there is no experience part, gold starts right behind the prefix. Coins named before the
    // experience fail this test and get no gold.
    if (from >= 0 && coinEnd >= from) {
        AttributedString::Attributes gold;
        gold.foregroundColor = QColor(243, 163, 39);
        text.addAttributes(from, coinEnd + 2 - from, gold);
    }
    const qsizetype passed = rewards.indexOf(QStringLiteral("已通过"));
    if (passed >= 0) {
        AttributedString::Attributes passedColour;
        passedColour.foregroundColor = QColor(60, 146, 92);
        text.addAttributes(passed, 3, passedColour);
    }
    m_lblTaskRewards->setAttributedText(text);
}

void CourseTaskCell::shapeRow(bool endOfSection)
{
    View *parent = m_vBottomLine->superview();
    const double width = parent ? parent->bounds().width() : 320;
    QRectF line = m_vBottomLine->frame();
    // The section's last row gets a full-width line; the others start at 24, which at a width of
    // 320 leaves 296. setLeft keeps the right edge and so alters the width, which is why setWidth
    // follows.
    if (endOfSection) {
        line.setLeft(0);
        line.setWidth(width);
    } else {
        line.setLeft(24);
        line.setWidth(width - 24);
    }
    m_vBottomLine->setFrame(line);
    // A radius of 0 is set explicitly, so a reused cell loses the round corners of an earlier last
    // row.
    ViewRoundCorner::enableRoundCornerWithRectCorner(m_vBackground, ViewRoundCorner::BottomLeft | ViewRoundCorner::BottomRight,
                                                     endOfSection ? 5 : 0);
}
