#pragma once

#include "qa/screens/QAPagedListController.h"

#include <memory>

class FollowQuestionManager;

// The questions one user follows, twenty at a time: "我的关注" for the signed-in user, else
// "TA的关注". A row opens the question, and the answer count it brings back goes into the row;
// a question that is gone says so. Errors show in the throttled message box.
class MyFollowQuestionsTableViewController : public QAPagedListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyFollowQuestionsTableViewController)
    Q_PROPERTY(QString accoundID MEMBER accoundID)

public:
    explicit MyFollowQuestionsTableViewController(QObject *parent = nullptr);
    ~MyFollowQuestionsTableViewController() override;
    static MyFollowQuestionsTableViewController *loadFromSB();

    // Whose follows; set before the screen loads.
    QString accoundID;
    FollowQuestionManager *followQuestionMgr() const { return m_followQuestionMgr.get(); }

    void willDisplayCell(TableView *tableView, TableViewCell *cell, const IndexPath &indexPath) override;

protected:
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError) override;
    bool hasNextPage() const override;
    void showError(const QString &message) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    std::unique_ptr<FollowQuestionManager> m_followQuestionMgr;
};
