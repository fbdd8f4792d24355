#pragma once

#include "mine/screens/MenuTableController.h"

#include <QPointer>
#include <QString>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/table/TableViewCell.h"

// The identifiers of the "my" tab's rows; each row carries its own as its reuse identifier.
inline const QString MyModelPersonalHomePage = QStringLiteral("MyModelPersonalHomePage");
inline const QString MyModelWelfare = QStringLiteral("MyModelWelfare");
inline const QString MyModelColleague = QStringLiteral("MyModelColleague");
inline const QString MyModelDownLoad = QStringLiteral("MyModelDownLoad");
inline const QString MyModelCollection = QStringLiteral("MyModelCollection");
inline const QString MyModelStudyTrack = QStringLiteral("MyModelStudyTrack");
inline const QString MyModelStudyMap = QStringLiteral("MyModelStudyMap");
inline const QString MyModelJournal = QStringLiteral("MyModelJournal");

// "我的", root of the main scene's third tab: the user's avatar, name, level, coins and the
// progress to the next level (the header is the profile's row), a mark while the colleague
// microblog holds something unread, and one row a screen of the personal centre. The
// settings open from the bar, the incentive rules from the header. The header and the mark
// are asked again at every appearance.
class MyViewController : public MenuTableController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyViewController)

public:
    explicit MyViewController(QObject *parent = nullptr);
    ~MyViewController() override;

    static MyViewController *loadFromSB();

    void actionSetting();
    void actionHowReward();

    ImageView *ivPhoto() const { return m_ivPhoto; }
    Label *lblUname() const { return m_lblUname; }
    Label *lblLevel() const { return m_lblLevel; }
    Label *lblGoldValue() const { return m_lblGoldValue; }
    Label *lblNextExpValue() const { return m_lblNextExpValue; }
    Label *lblNextLevel() const { return m_lblNextLevel; }
    ProgressBar *pvLevel() const { return m_pvLevel; }
    ImageView *ivTipsIcon() const { return m_ivTipsIcon; }
    Button *btnHowReward() const { return m_btnHowReward; }

    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void buildRows();
    void registAllModel();
    void loadData();
    void loadColleagueMessage();
    // The card's row says what the card shows: a reader moving from row to row hears the
    // person's name, level and coins, not only "个人资料".
    void nameCard();

    QPointer<TableViewCell> m_cardRow;
    QPointer<ImageView> m_ivPhoto;
    QPointer<Label> m_lblUname;
    QPointer<Label> m_lblLevel;
    QPointer<Label> m_lblGoldValue;
    QPointer<Label> m_lblNextExpValue;
    QPointer<Label> m_lblNextLevel;
    QPointer<ProgressBar> m_pvLevel;
    QPointer<ImageView> m_ivTipsIcon;
    QPointer<Button> m_btnHowReward;
};
