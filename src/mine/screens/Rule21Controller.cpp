/*
 * Shows what today's practice earns and lets the user start it. Each appearance fetches the
 * record, showRule21Info stores it and sets the reward label, and start() later judges by that
 * stored record. Until a record has arrived, the label stays hidden and a start is refused.
 */
#include "mine/screens/Rule21Controller.h"

#include "core/net/ResponseObject.h"
#include "exam/screens/Rule21TrainController.h"
#include "mine/screens/MineParts.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "report/data/Rule21Manager.h"
#include "toolkit/controller/StoryboardFast.h"

namespace {

// Counts a missing field as 0; toLongLong() also gives 0 for a value it cannot convert.
qint64 rule21Number(const QVariant &value)
{
    return value.isValid() ? value.toLongLong() : 0;
}

} // namespace

Rule21Controller::Rule21Controller(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("21次法则"));
}

Rule21Controller::~Rule21Controller() = default;

Rule21Controller *Rule21Controller::loadFromSB()
{
    // The scene is registered under the same name that the next line loads, so the two strings
    // must change together.
    StoryboardFast::registerScene<Rule21Controller>(QStringLiteral("Rule21Controller"));
    return ::loadFromSB<Rule21Controller>(QStringLiteral("Rule21Controller"));
}

void Rule21Controller::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(Qt::white);
    Label *intro = MineParts::label(QRectF(30, 60, 315, 80), 15, QColor(0x33, 0x33, 0x33));
    intro->setNumberOfLines(0);
    intro->setText(QStringLiteral("坚持21天，养成学习好习惯。每天从学过的课程中抽取习题练习一次。"));
    root->addSubview(intro);
    m_lblReward = MineParts::label(QRectF(30, 170, 315, 50), 16, QColor(0xf5, 0xa6, 0x23), true);
    m_lblReward->setNumberOfLines(2);
    m_lblReward->setTextAlignment(Qt::AlignCenter);
    m_lblReward->setHidden(true);
    root->addSubview(m_lblReward);
    m_btnStart = new Button(QRectF(87, 260, 200, 44));
    m_btnStart->setTitle(QStringLiteral("开始练习"));
    m_btnStart->setTitleColor(Qt::white);
    m_btnStart->setBackgroundColor(QColor(0x28, 0x9b, 0x62));
    m_btnStart->setCornerRadius(22);
    m_btnStart->setAccessibilityLabel(QStringLiteral("开始练习"));
    QPointer<Rule21Controller> self(this);
    m_btnStart->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->start();
    });
    root->addSubview(m_btnStart);
    setView(root);
}

void Rule21Controller::viewDidLoad()
{
    ViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

void Rule21Controller::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Fetching here and not in viewDidLoad() brings the label up to date when the user returns
    // from a practice. A failure is passed over silently, leaving the last record and label.
    QPointer<Rule21Controller> self(this);
    Rule21Manager::shareInstance()->fetchRule21Info(
        [self](RequestOperation *, const ResponseObject &answer) {
            if (self)
                self->showRule21Info(answer.as<Rule21InfoModel>());
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

QString Rule21Controller::rewardText(const Rule21InfoModel &info)
{
    // No reward is announced once the practice is finished or while there are fewer than five
    // exercises; the empty text makes the caller hide the label.
    if (info.isFinish.toBool() || rule21Number(info.exerciseCount) < kMinimumExercises)
        return {};
    const qint64 coin = rule21Number(info.coin);
    const qint64 experience = rule21Number(info.experience);
    QString text = QStringLiteral("每日完成一次练习\n奖励");
    if (coin <= 0 && experience <= 0)
        return text + QStringLiteral("0金币、0经验");
    // Only amounts above zero are named. Coin 10 and experience 5 give "10金币、5经验"; with both at
    // zero the return above has already written "0金币、0经验".
    if (coin > 0)
        text += QStringLiteral("%1金币、").arg(coin);
    if (experience > 0)
        text += QStringLiteral("%1经验").arg(experience);
    // With coins alone the text ends in the separator: "10金币、" is cut to "10金币".
    if (text.endsWith(QStringLiteral("、")))
        text.chop(1);
    return text;
}

void Rule21Controller::showRule21Info(const Rule21InfoModel::Ptr &info)
{
    // Anything but the practice's record is left alone.
    if (!info)
        return;
    m_rule21Info = info;
    const QString text = rewardText(*info);
    m_lblReward->setText(text);
    m_lblReward->setHidden(text.isEmpty());
}

void Rule21Controller::start()
{
    // A record that has not arrived counts as too few exercises. isFinish is not looked at, so a
    // practice can be started again on a finished day.
    if (m_rule21Info && rule21Number(m_rule21Info->exerciseCount) >= kMinimumExercises) {
        if (navigationController())
            navigationController()->pushViewController(new Rule21TrainController, true);
        return;
    }
    VXProgressHUD::showErrorWithStatus(QStringLiteral("习题数不足哦，先去学学课程吧"));
}
