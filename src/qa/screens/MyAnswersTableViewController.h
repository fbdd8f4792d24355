#pragma once

#include "qa/screens/QAPagedListController.h"

#include <memory>

class MessageReplyCell;
class PersonalAnswerManager;

// The answers one user wrote ("我的回答" for the signed-in user, else "TA的回答"), or, with a
// message id, the new answers that message gathers ("%@个新回答"); twenty at a time. The
// answer and the question of a row both open the question.
class MyAnswersTableViewController : public QAPagedListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyAnswersTableViewController)
    Q_PROPERTY(QString accountID MEMBER accountID)
    Q_PROPERTY(QString messageID MEMBER messageID)

public:
    explicit MyAnswersTableViewController(QObject *parent = nullptr);
    ~MyAnswersTableViewController() override;
    static MyAnswersTableViewController *loadFromSB();

    // Set before the screen loads: the message whose answers to list, or else whose answers.
    QString messageID;
    QString accountID;
    PersonalAnswerManager *answerManager() const { return m_answerManager.get(); }

    // The question of the cell's row; "问题不存在" when it is gone.
    void showQuestionDetail(MessageReplyCell *cell);
    void showAnswerDetail(MessageReplyCell *cell);

protected:
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError) override;
    bool hasNextPage() const override;

private:
    bool isMessageMode() const { return !messageID.isEmpty(); }

    std::unique_ptr<PersonalAnswerManager> m_answerManager;
};
