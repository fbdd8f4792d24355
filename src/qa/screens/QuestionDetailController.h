#pragma once

#include "coursescreens/data/QuestionModel.h"
#include "platform/GuardedRef.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "player/screens/NewQAControllerDelegate.h"
#include "qa/data/QAImageUploadBatch.h"
#include "qa/screens/EditSelectUserControllerDelegate.h"
#include "qa/screens/QuestionDetailControllerDelegate.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QPointer>
#include <QSet>

class AnswerManager;
class ActionSheet;
class Button;
class QuestionDetailCell;
class QuestionHeaderViewController;
class QuestionManager;
class TableView;

// One question with its answers, 20 a page: follow it, invite colleagues, answer, praise
// and unfold answers, and through "•••" append to, delete or report it. Leaving by the back
// button hands the opener the question's counts and its first answer.
class QuestionDetailController : public ViewController,
                                 public TableViewDataSource,
                                 public TableViewDelegate,
                                 public AutoBackScreen,
                                 public NewQAControllerDelegate,
                                 public EditSelectUserControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionDetailController)

public:
    static constexpr double popDelay = 1.0;
    static inline const QString cellIdentifier = QStringLiteral("QuestionDetailCell");

    explicit QuestionDetailController(QObject *parent = nullptr);
    ~QuestionDetailController() override;
    static QuestionDetailController *loadFromSB();

    QString questionID;
    // Sent with a delete or a report; no opener sets it.
    QString summary_id;
    QuestionDetailControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(QuestionDetailControllerDelegate *delegate) { m_delegate.reset(delegate); }
    // True once the question failed to load and the page is on its way out.
    bool isLeaving() const { return m_leaving; }

    QuestionModel::Ptr question() const { return m_question; }
    const QList<AnswerModel::Ptr> &answersArray() const { return m_answersArray; }
    AnswerManager *answerManager() const { return m_answerManager; }
    QuestionManager *questionManager() const { return m_questionManager; }
    QuestionHeaderViewController *headerController() const;
    View *vHeader() const;
    TableView *contentTableView() const;
    QuestionDetailCell *detailCell() const { return m_detailCell; }
    // The "•••" button; none before the question has loaded.
    Button *moreButton() const;

    void loadData();
    void loadMoreData();
    void getQuestionDetail();
    void getAnswer();
    void updateHeaderWithQuestion(const QuestionModel::Ptr &question);
    void addViewCount();
    void addAnswerCount();

    void actionFollowQuestion();
    void actionInviteUserToComment();
    void localRefresh(const QList<StaffModel::Ptr> &staffs);
    void praiseAnswerAtCell(QuestionDetailCell *cell);
    void expandAnswerAtCell(QuestionDetailCell *cell);
    // The Q&A home page of the row's author.
    void showUserDetailAtCell(QuestionDetailCell *cell);
    void showPhotosAtCell(QuestionDetailCell *cell, int index);

    // The "•••" menu.
    void actionMore();
    // The "•••" menu while it is on screen.
    ActionSheet *menuSheet() const;
    void appendQuestion();
    void deleteQuestion();
    void reportQuestion();

    // Answering.
    void actionJoinDiscussion();
    void answerQuestionWithContent(const QString &content, const QList<AttachmentModel::Ptr> &attachments);
    AnswerModel::Ptr newAnswerWithAnswerID(qint64 answerId, const QString &content,
                                           const QList<AttachmentModel::Ptr> &attachments) const;

    bool isOwnQuestion() const;

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

    void newQAController(NewQAController *controller, const QString &text, bool syncToBlog,
                         const QList<Image> &attachments, const QList<qint64> &receivers) override;
    void newQAControllerCancelAddNewQA(NewQAController *controller) override;
    void editSelectUserController(EditSelectUserController *controller, const QList<StaffModel::Ptr> &staffs) override;
    void editSelectUserControllerDidCancel(EditSelectUserController *controller) override;
    void autoBackBarItem_actionBack(QObject *sender) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    AnswerModel::Ptr answerAtCell(QuestionDetailCell *cell) const;
    void showAnswers(const QList<AnswerModel::Ptr> &answers, bool firstPage);
    void setupFooterView();
    void popAfterShowError();
    void postFailed(const ErrorInfoPtr &error);
    void popCompose();

    GuardedRef<QuestionDetailControllerDelegate> m_delegate;
    QuestionModel::Ptr m_question;
    QList<AnswerModel::Ptr> m_answersArray;
    AnswerManager *m_answerManager = nullptr;
    QuestionManager *m_questionManager = nullptr;
    QPointer<QuestionHeaderViewController> m_headerController;
    QPointer<View> m_vHeader;
    QPointer<TableView> m_contentTableView;
    QuestionDetailCell *m_detailCell = nullptr;
    QPointer<Button> m_moreButton;
    QPointer<ActionSheet> m_menuSheet;
    QAImageUploadBatch::Ptr m_uploads;
    // Requests in flight: a second tap on the same control waits for the first answer.
    QSet<qint64> m_praising;
    bool m_following = false;
    bool m_inviting = false;
    bool m_posting = false;
    bool m_deleting = false;
    bool m_leaving = false;
    quint64 m_questionGeneration = 0;
    quint64 m_answersGeneration = 0;
};
