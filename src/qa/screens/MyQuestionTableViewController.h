#pragma once

#include "qa/screens/QAPagedListController.h"

#include <memory>

class PersonalQuestionManager;

// The questions one user asked, twenty at a time: "我的提问" for the signed-in user, else
// "TA的提问". A row opens the question, and the counts it brings back go into the row.
class MyQuestionTableViewController : public QAPagedListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyQuestionTableViewController)
    Q_PROPERTY(QString accountID MEMBER accountID)

public:
    explicit MyQuestionTableViewController(QObject *parent = nullptr);
    ~MyQuestionTableViewController() override;
    static MyQuestionTableViewController *loadFromSB();

    // Whose questions; set before the screen loads.
    QString accountID;
    PersonalQuestionManager *questionManager() const { return m_questionManager.get(); }

protected:
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError) override;
    bool hasNextPage() const override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    std::unique_ptr<PersonalQuestionManager> m_questionManager;
};
