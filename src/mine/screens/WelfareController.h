#pragma once

#include "mine/data/EverydayTaskModel.h"
#include "mine/screens/BirthdayWishesControllerDelegate.h"
#include "mine/screens/RewardControllerDelegate.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QList>
#include <QPointer>

#include <memory>

class Button;
class ImageView;
class Label;
class TableView;
class WelfareResInfo;

// The welfare page "每日任务": who the user is and how far on their level (avatar, name,
// level, coins and the experience bar), over today's tasks "任务列表". Signing in and taking a
// task's reward end in the reward alert and a refreshed header; the header's buttons lead to
// the birthday wishes and the untaken rewards. Every appearance reloads the user and the tasks.
class WelfareController : public ViewController,
                          public AutoBackScreen,
                          public TableViewDataSource,
                          public TableViewDelegate,
                          public BirthdayWishesControllerDelegate,
                          public RewardControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WelfareController)

public:
    static constexpr double kTaskSectionHeaderHeight = 32;

    explicit WelfareController(QObject *parent = nullptr);
    ~WelfareController() override;

    static WelfareController *loadFromSB() { return new WelfareController; }

    const QList<EverydayTaskModel::Ptr> &taskArray() const { return m_taskArray; }
    double originalExpProgressWidth() const { return m_originalExpProgressWidth; }
    std::shared_ptr<WelfareResInfo> welfareIndexResInfo() const { return m_welfareIndexResInfo; }

    void loadData();
    void updateUserInfo();
    void fillUserInfo();
    void siginWithTask(const EverydayTaskModel::Ptr &task);
    void takeRewardWithEverydayTask(const EverydayTaskModel::Ptr &task);
    void showSuccessTakeReward(const EverydayTaskModel &task);
    // The reward alert's message: "奖励", then "经验 <exp>" and "金币 <gold>" for the figures
    // above 0, without blanks between the pieces.
    static QString rewardMessage(const EverydayTaskModel &task);
    // The filled part of the experience bar: full when there is no maximum, as wide as the
    // figures say otherwise (wider than its track above the maximum).
    static double expProgressWidth(double trackWidth, qint64 exp, qint64 maxExp);

    // The header, for those who drive or inspect the page.
    TableView *myTableView() const;
    ImageView *ivHead() const;
    Label *lblName() const;
    ImageView *ivGoldCoin() const;
    Label *lblLevel() const;
    Label *lblGold() const;
    View *vCurrentExpProgress() const;
    Label *lblCurrentExp() const;
    View *vNoTask() const;
    Button *btnBirthday() const;
    Button *btnReward() const;

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

    void didReadNewBlessInBirthdayWishesController(BirthdayWishesController *controller) override;
    void didTakeAllRewardInReawrdController(RewardController *controller) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void showTaskList();
    void registerSegues();

    QList<EverydayTaskModel::Ptr> m_taskArray;
    double m_originalExpProgressWidth = 0;
    std::shared_ptr<WelfareResInfo> m_welfareIndexResInfo;
    // The tasks whose sign-in or take is under way; their rows ignore taps meanwhile.
    QList<EverydayTaskModel *> m_tasksInFlight;

    QPointer<TableView> m_myTableView;
    QPointer<ImageView> m_ivHead;
    QPointer<Label> m_lblName;
    QPointer<ImageView> m_ivGoldCoin;
    QPointer<Label> m_lblLevel;
    QPointer<Label> m_lblGold;
    QPointer<View> m_vExpTrack;
    QPointer<View> m_vCurrentExpProgress;
    QPointer<Label> m_lblCurrentExp;
    QPointer<View> m_vNoTask;
    QPointer<Button> m_btnBirthday;
    QPointer<Button> m_btnReward;
};
