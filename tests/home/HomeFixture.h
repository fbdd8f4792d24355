#pragma once

#include "TrainingFixture.h"

#include "platform/ui/table/IndexPath.h"

#include <QDateTime>
#include <QJsonValue>

#include <functional>
#include <memory>

class HomeDevData;
class TableView;
class TableViewCell;
class ViewController;

// A home test: the training test's fresh state and message-box log, with no home manager in
// memory, the home back end's sample data as shipped, and the clocks as they were.
class HomeTest : public TrainingTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    UserModel::Ptr loginHan();
    std::shared_ptr<HomeDevData> homeData();
    // Replaces the answer of one training path until the next test.
    void answerTraining(const QString &path, const QJsonValue &body);
    QUrlQuery accountQuery(const QString &path) const;
    // Sets "now" for the managers that read the date clock.
    void setNow(const QDateTime &now);

    // The cell of a row, scrolled into view and laid out.
    static TableViewCell *cellAt(TableView *table, const IndexPath &indexPath);
    // Taps the row, as a finger or the keyboard does.
    static void tapRow(TableView *table, const IndexPath &indexPath);
    // The screen on top of the stack, once it is there.
    static ViewController *topOf(NavigationController *navigation);

    std::shared_ptr<QDateTime> m_now = std::make_shared<QDateTime>();
};
