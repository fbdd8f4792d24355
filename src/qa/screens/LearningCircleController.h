#pragma once

#include "core/session/UserStateObserverDelegate.h"
#include "coursescreens/data/QuestionModel.h"
#include "coursescreens/screens/CellLabelClickDelegate.h"
#include "platform/ui/Button.h"
#include "player/screens/NewQAControllerDelegate.h"
#include "qa/screens/QAHeaderController.h"
#include "qa/screens/QuestionDetailControllerDelegate.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QPointer>

class QACellObject;
class QAQuestionSend;
class QATableViewCell;
class QuestionManager;
class View;

// The Q&A board, root of the main scene's second tab: the newest questions, each with its
// best answer, paged as the user scrolls; asking a question starts here.
class LearningCircleController : public EasyTableViewController,
                                 public NewQAControllerDelegate,
                                 public CellLabelClickDelegate,
                                 public UserStateObserverDelegate,
                                 public QuestionDetailControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LearningCircleController)

public:
    explicit LearningCircleController(QObject *parent = nullptr);
    ~LearningCircleController() override;

    static LearningCircleController *loadFromSB();

    TableView *qaTableView() { return tableView(); }
    Button *noticeButton() const { return m_noticeButton; }
    View *vHeader() const { return m_vHeader; }
    QAHeaderController *headerController() const { return m_headerController; }
    QuestionManager *questionManager() const { return m_questionManager; }

    // First page (also after a pull and a post) and the next one.
    void loadData();
    void loadMoreData();

    void adNewQAAction();
    // The search page.
    void actionSearch();
    // The new messages of the message centre.
    void actionShowNewNotice();
    // The Q&A home page of the row's asker, or of the author of its best answer.
    void showQuestionAuthorDetailAtCell(QATableViewCell *cell);
    void showAnswerAuthorDetailAtCell(QATableViewCell *cell);
    // A topic of a row opens its list.
    void didCellLabelClick(const QString &topic, qint64 index) override;

    // What the question detail reports when the user leaves it: "view_cnt", "answer_cnt" and
    // "best_answer" (an answer record, or anything else for none) go into the row's question.
    void applyQuestionDetailResult(const std::shared_ptr<QACellObject> &row, const QVariantMap &result);
    // A question deleted in its detail leaves the board without a reload.
    void questionDeleted(const QuestionModel::Ptr &question);
    void questionDetailController(QuestionDetailController *controller, const QuestionModel::Ptr &question) override;

    void newQAController(NewQAController *controller, const QString &text, bool syncToBlog,
                         const QList<Image> &attachments, const QList<qint64> &receivers) override;
    void newQAControllerCancelAddNewQA(NewQAController *controller) override;
    // One account never sees another's board: the rows go at logout, a login reloads.
    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

protected:
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    void showFirstPage(const QList<QuestionModel::Ptr> &page);
    void appendPage(const QList<QuestionModel::Ptr> &page);
    // The board shows no notice count; the training hub does.
    void loadNoticeCount() {}

    QuestionManager *m_questionManager = nullptr;
    // Whether a first page has shown, and whether the last first page asked failed before any
    // had: then the board asks again when it shows again.
    bool m_firstPageShown = false;
    bool m_firstPageFailed = false;
    // A next page asked for and not yet answered: asked twice (the footer as the list reaches
    // its end, and a pull), the same page would be added twice.
    bool m_loadingMore = false;
    QPointer<QAHeaderController> m_headerController;
    QPointer<View> m_vHeader;
    QPointer<Button> m_noticeButton;
    QPointer<QAQuestionSend> m_questionSend;
};
