#pragma once

#include "common/SessionFixture.h"

#include "DevState.h"

#include <QStringList>
#include <QUrlQuery>

#include <memory>

class MineDevData;
class NavigationController;
class ViewController;

namespace ControllerTest {
class Stage;
}

// A test of the coin store, the ledgers, the levels and the rules: the session test's fresh
// state, the sample data of the incentive endpoints as shipped, the first sample user's
// coins and experience as shipped, no faults, and the message boxes written down.
class MineTest : public SessionTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    UserModel::Ptr loginLi();
    std::shared_ptr<MineDevData> mineData();
    // The user's coins on the server and in the logged-in user's detail.
    void setGold(qint64 gold);
    qint64 serverGold();
    // A course-data fault ("500", "drop", "delay:<ms>") on an account path.
    void fault(const QString &path, const QString &what);
    int accountCount(const QString &path) const;
    QUrlQuery lastQuery(const QString &path) const;
    // A navigation stack on the stage with `screen` pushed onto it.
    NavigationController *push(ControllerTest::Stage &stage, ViewController *screen);
    // The account service's answers to the path that have finished, late ones included.
    int finishedReplies(const QString &path) const;

    QStringList errors() const;
    // What the message boxes showed, in order: "progress", "dismiss", "error:<text>".
    std::shared_ptr<QStringList> m_hud = std::make_shared<QStringList>();

private:
    // The sample users as the test found them, given back after it.
    QList<DevUser> m_savedUsers;
    std::shared_ptr<QStringList> m_finished = std::make_shared<QStringList>();
};
