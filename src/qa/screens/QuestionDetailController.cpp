/*
 * Shows a question as a table header with its answers as rows, and carries out the actions on
 * them, from following and inviting to answering, praising and deleting. A load starts two
 * independent requests: one fills m_question and the header, the other m_answersArray. Actions
 * change these shared model objects and redraw; invitations and praises do so before the service
 * replies and are put back on refusal. Flags such as m_posting keep a second request from starting
 * while one is out. A reply can outlive the screen, so handlers check a QPointer before they touch
 * it.
 */
#include "qa/screens/QuestionDetailController.h"

#include "blog/screens/BlogPostActions.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "qa/data/AnswerManager.h"
#include "qa/data/QACurrentUser.h"
#include "qa/data/QuestionManager.h"
#include "qa/screens/EditSelectUserController.h"
#include "qa/screens/NewQAController.h"
#include "qa/screens/PersonalHomePageViewController.h"
#include "qa/screens/QuestionDetailCell.h"
#include "qa/screens/QuestionDetailControllerDelegate.h"
#include "qa/screens/QuestionHeaderViewController.h"
#include "toolkit/alert/ActionSheetQBBlockAdditions.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/controller/ViewControllerCallback.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"
#include "toolkit/view/MultiImageView.h"
#include "toolkit/view/ViewMetrics.h"

#include <QUrl>

#include <algorithm>

namespace {

constexpr double questionDetailHeight = 603;

// A null error gives an empty text, so the reply handlers can pass on whatever they receive.
QString questionDetailMessage(const ErrorInfoPtr &error)
{
    return error ? error->message : QString();
}

} // namespace

QuestionDetailController::QuestionDetailController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("问题详情"));
}

QuestionDetailController::~QuestionDetailController()
{
    // Pictures still uploading for an answer are of no use once the screen that would post it is
    // gone.
    if (m_uploads)
        m_uploads->cancel();
    // The measuring cell is put into no view here, so this class owns it and has to delete it.
    delete m_detailCell;
}

QuestionDetailController *QuestionDetailController::loadFromSB()
{
    return new QuestionDetailController;
}

void QuestionDetailController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, questionDetailHeight));
    root->setBackgroundColor(Qt::white);
    m_contentTableView = new TableView(QRectF(0, 0, 375, questionDetailHeight));
    m_contentTableView->setAccessibilityLabel(QStringLiteral("回答列表"));
    m_contentTableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_contentTableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    root->addSubview(m_contentTableView);
    // The header is not added to the root. It becomes the table's header view in
    // updateHeaderWithQuestion, once there is a question to show.
    m_vHeader = new View(QRectF(0, 0, 375, 200));
    m_headerController = new QuestionHeaderViewController(this);
    addChildViewController(m_headerController);
    m_vHeader->addSubview(m_headerController->view());
    setView(root);
}

void QuestionDetailController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Data first: the lists, the managers, the measuring row.
    m_answersArray.clear();
    m_contentTableView->setDataSource(this);
    m_contentTableView->setDelegate(this);
    m_answerManager = new AnswerManager(this);
    m_questionManager = new QuestionManager(this);
    // Read once, here, so questionID has to be set before the view loads.
    m_answerManager->questionID = questionID;
    m_contentTableView->registerNib(TableView::nibOfClass<QuestionDetailCell>(), cellIdentifier);
    // A cell outside the table's reuse, kept to answer heightForRow. The table already has its
    // delegate at this point, but the answer list is still empty, so heightForRow returns before
    // it would use this cell.
    m_detailCell = static_cast<QuestionDetailCell *>(TableView::nibOfClass<QuestionDetailCell>()());

    // Becomes null when the controller is destroyed, so callbacks kept by the header or the table
    // do nothing after that.
    const QPointer<QuestionDetailController> self(this);
    m_headerController->invitePeople = [self] {
        if (self)
            self->actionInviteUserToComment();
    };
    m_headerController->followQuestion = [self] {
        if (self)
            self->actionFollowQuestion();
    };
    m_headerController->answerQuestion = [self] {
        if (self)
            self->actionJoinDiscussion();
    };
    // Needs both managers, which are made above, and comes after the header's callbacks are in
    // place.
    loadData();

    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // The table stays hidden until the question arrives; the success handler of getQuestionDetail
    // shows it. Answers that arrive earlier fill it unseen.
    m_contentTableView->setHidden(true);
    TableViewZBRefreshExtend::addHeaderOnCallback(m_contentTableView, [self] {
        if (self)
            self->loadData();
    });
    TableViewZBRefreshExtend::addFooterOnCallback(m_contentTableView, [self] {
        if (self)
            self->loadMoreData();
    });
    // Hidden until the first answers tell whether there are more; setupFooterView then decides.
    ScrollViewRefresh::setFooterHidden(m_contentTableView, true);
}

bool QuestionDetailController::isOwnQuestion() const
{
    // The current user's id comes as text, so the author's number is turned into text for the
    // comparison. Without a question the answer is no.
    return m_question && QString::number(m_question->author_id) == QACurrentUser::idText();
}

void QuestionDetailController::loadData()
{
    getQuestionDetail();
    getAnswer();
}

void QuestionDetailController::addViewCount()
{
    // Nothing to count before the first question has arrived. On a refresh the shown number rises
    // at once, and the reply then replaces the whole question, count included.
    if (!m_question)
        return;
    m_question->view_cnt += 1;
    updateHeaderWithQuestion(m_question);
}

void QuestionDetailController::addAnswerCount()
{
    if (!m_question)
        return;
    // Raises the count locally after a posted answer, so that the header is right without another
    // request.
    m_question->answer_cnt += 1;
    updateHeaderWithQuestion(m_question);
}

void QuestionDetailController::getQuestionDetail()
{
    addViewCount();
    // Each load takes a new number, and a reply that carries an older one is dropped. If a pull to
    // refresh starts load 2 while load 1 is out, the late reply of load 1 can neither overwrite
    // the newer question nor close the screen.
    const quint64 generation = ++m_questionGeneration;
    const QPointer<QuestionDetailController> self(this);
    m_questionManager->getQuestionWithQuestionID(
        questionID,
        [self, generation](RequestOperation *, const QuestionModel::Ptr &question) {
            if (!self || generation != self->m_questionGeneration || !question)
                return;
            self->m_contentTableView->setHidden(false);
            self->m_question = question;
            self->m_answerManager->question = question;
            self->updateHeaderWithQuestion(question);
            self->m_contentTableView->reloadData();
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self || generation != self->m_questionGeneration)
                return;
            VXProgressHUD::showErrorNowWithStatus(questionDetailMessage(error));
            // A question that cannot be loaded closes the screen, on a refresh too; answers that
            // cannot be loaded only show a message.
            self->popAfterShowError();
        });
}

void QuestionDetailController::popAfterShowError()
{
    // Lets at most one pop be scheduled. The flag is not lowered again, and deleteQuestion raises
    // it too, so a failed load after a deletion does not take a second screen off the stack.
    if (m_leaving)
        return;
    m_leaving = true;
    const QPointer<QuestionDetailController> self(this);
    Delayed::performAfter(this, popDelay, [self] {
        if (!self)
            return;
        // During the delay the user may have gone back or opened another screen. Popping without
        // this check would then remove the wrong one.
        if (NavigationController *stack = self->navigationController(); stack && stack->topViewController() == self)
            stack->popViewControllerAnimated(true);
    });
}

void QuestionDetailController::getAnswer()
{
    // A new number here also makes any page requested by loadMoreData out of date, because both
    // compare against the same counter.
    const quint64 generation = ++m_answersGeneration;
    const QPointer<QuestionDetailController> self(this);
    m_answerManager->getAnswerListOnSuccessBlock(
        [self, generation](RequestOperation *, const QList<AnswerModel::Ptr> &answers) {
            if (self && generation == self->m_answersGeneration)
                self->showAnswers(answers, true);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (self && generation == self->m_answersGeneration)
                VXProgressHUD::showErrorNowWithStatus(questionDetailMessage(error));
        });
}

void QuestionDetailController::loadMoreData()
{
    // Reads the number without raising it, since a further page belongs to the present list. If
    // the page was requested at 3 and a refresh has made it 4, the page is dropped; otherwise an
    // old second page would end up behind a new first one.
    const quint64 generation = m_answersGeneration;
    const QPointer<QuestionDetailController> self(this);
    m_answerManager->getMoreAnswerListOnSuccess(
        [self, generation](RequestOperation *, const QList<AnswerModel::Ptr> &answers) {
            if (self && generation == self->m_answersGeneration)
                self->showAnswers(answers, false);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (self && generation == self->m_answersGeneration)
                VXProgressHUD::showErrorNowWithStatus(questionDetailMessage(error));
        });
}

// A first page replaces the list and a later one is added to its end. The list holds no null
// answers, which lets cellForRow and heightForRow dereference an entry without a check.
void QuestionDetailController::showAnswers(const QList<AnswerModel::Ptr> &answers, bool firstPage)
{
    if (firstPage)
        m_answersArray.clear();
    for (const AnswerModel::Ptr &answer : answers) {
        if (answer)
            m_answersArray.append(answer);
    }
    setupFooterView();
    m_contentTableView->reloadData();
    TableViewHelper::showNoDataFooterViewWithImage(m_contentTableView, Image::named(QStringLiteral("cry_icon")),
                                                   QStringLiteral("还没有人回答这个问题 \n马上成为第一个回答的人吧"), 0);
    if (firstPage)
        VXProgressHUD::dismiss();
}

void QuestionDetailController::setupFooterView()
{
    // Reads what the manager knows after its last reply, so it belongs in the handling of a reply
    // and not before the request.
    ScrollViewRefresh::setFooterHidden(m_contentTableView, !m_answerManager->hasMoreData);
}

void QuestionDetailController::updateHeaderWithQuestion(const QuestionModel::Ptr &question)
{
    // Asks for the view without forcing it to load; the header container and the table are made
    // only in loadView.
    if (!question || !viewIfLoaded())
        return;
    // The button is made once, with the first question, because the menu behind it depends on who
    // wrote the question.
    if (!m_moreButton) {
        auto *more = new Button(QRectF(0, 0, 40, 44));
        more->setTitle(QStringLiteral("•••"));
        more->titleLabel()->setFont(Font::systemFont(15));
        more->setTitleEdgeInsets(QMarginsF(10, 0, 0, 0));
        more->setAccessibilityLabel(QStringLiteral("更多"));
        const QPointer<QuestionDetailController> self(this);
        more->addTarget(this, Control::TouchUpInside, [self](Control *) {
            if (self)
                self->actionMore();
        });
        navigationItem()->setRightBarButtonItem(new BarButtonItem(more, this));
        m_moreButton = more;
    }
    // The header lays itself out for the question first; only then is its height worth reading.
    // The container and the view inside it must both get that height before the table takes the
    // container as its header.
    m_headerController->setQuestion(question);
    const double height = ViewMetrics::height(m_headerController->view());
    ViewMetrics::setHeight(m_vHeader, height);
    if (!m_vHeader->subviews().isEmpty())
        ViewMetrics::setHeight(m_vHeader->subviews().constFirst(), height);
    m_contentTableView->setTableHeaderView(m_vHeader);
    // The same header again places nothing; the rows move to its new height on a reload.
    m_contentTableView->reloadData();
}

int QuestionDetailController::numberOfRows(TableView *, int)
{
    return int(m_answersArray.size());
}

TableViewCell *QuestionDetailController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = qobject_cast<QuestionDetailCell *>(tableView->dequeueReusableCell(cellIdentifier, indexPath));
    if (!cell || indexPath.row < 0 || indexPath.row >= m_answersArray.size())
        return cell;
    // The callbacks receive the cell and not an index or an answer. Cells are reused and a new
    // answer moves every row down by one, so the answer is looked up at the moment of the tap.
    const QPointer<QuestionDetailController> self(this);
    cell->showUserDetail = [self](QuestionDetailCell *row) {
        if (self)
            self->showUserDetailAtCell(row);
    };
    cell->praiseAnswer = [self](QuestionDetailCell *row) {
        if (self)
            self->praiseAnswerAtCell(row);
    };
    cell->expandAnswer = [self](QuestionDetailCell *row) {
        if (self)
            self->expandAnswerAtCell(row);
    };
    // The grid's callback brings only the grid and an index, so the cell has to be captured; the
    // weak pointer covers the case that it has been destroyed by then.
    const QPointer<QuestionDetailCell> weakCell(cell);
    cell->multiImageView()->setTapImageBlock([self, weakCell](MultiImageView *, ImageView *, int index) {
        if (self && weakCell)
            self->showPhotosAtCell(weakCell, index);
    });
    cell->updateCellWithAnswerModel(*m_answersArray.at(indexPath.row));
    return cell;
}

std::optional<double> QuestionDetailController::heightForRow(TableView *, const IndexPath &indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_answersArray.size())
        return 0.0;
    // The measuring cell goes through the same layout code as the visible cells, which keeps a
    // row's height in step with what is drawn in it.
    return m_detailCell->heightForRowWithAnswerModel(*m_answersArray.at(indexPath.row));
}

// Finds the answer for a cell by its present row. The result is null for a cell that the table no
// longer shows or a row past the end of the list, and the callers then do nothing.
AnswerModel::Ptr QuestionDetailController::answerAtCell(QuestionDetailCell *cell) const
{
    if (!cell || !m_contentTableView)
        return nullptr;
    const auto path = m_contentTableView->indexPathForCell(cell);
    if (!path || path->row < 0 || path->row >= m_answersArray.size())
        return nullptr;
    return m_answersArray.at(path->row);
}

void QuestionDetailController::actionFollowQuestion()
{
    // A tap while a request is out is ignored; both replies lower the flag.
    if (!m_question || m_following)
        return;
    if (isOwnQuestion()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("不能关注自己的问题"));
        return;
    }
    m_following = true;
    // Keeps hold of the question that was tapped. A refresh may put another object into m_question
    // before the reply comes, so the reply writes to this one and touches the header only if it is
    // still the one shown.
    const QuestionModel::Ptr question = m_question;
    // The wanted state is fixed at the tap, and the reply sets exactly that instead of switching
    // whatever it finds. Unlike a praise, it shows only once the service has agreed.
    const bool follow = !question->follow_flag;
    const QPointer<QuestionDetailController> self(this);
    auto onSucc = [self, question, follow](RequestOperation *, const ResponseObject &) {
        question->follow_flag = follow;
        VXProgressHUD::showSuccessWithStatus(follow ? QStringLiteral("关注成功") : QStringLiteral("取消关注成功"));
        if (!self)
            return;
        self->m_following = false;
        if (question == self->m_question)
            self->m_headerController->updateFollowButtonStatus();
    };
    auto onError = [self](RequestOperation *, const ErrorInfoPtr &error) {
        if (self)
            self->m_following = false;
        VXProgressHUD::showErrorNowWithStatus(questionDetailMessage(error));
    };
    if (follow)
        m_questionManager->followQuestionOnSuccessBlock(onSucc, onError);
    else
        m_questionManager->unfollowQuestionOnSuccessBlock(onSucc, onError);
}

void QuestionDetailController::actionInviteUserToComment()
{
    // The chooser is back on screen only once the last invitation has been answered.
    if (m_inviting || presentedViewController())
        return;
    EditSelectUserController *chooser = EditSelectUserController::loadFromSB();
    chooser->setDelegate(this);
    presentViewController(embedInNavi(chooser), true);
}

void QuestionDetailController::editSelectUserControllerDidCancel(EditSelectUserController *)
{
    dismissViewControllerAnimated(true);
}

void QuestionDetailController::editSelectUserController(EditSelectUserController *, const QList<StaffModel::Ptr> &staffs)
{
    // The chooser stays open until the reply, so it can be confirmed again; the second time is
    // ignored.
    if (m_inviting)
        return;
    // With nobody chosen there is nothing to send, and the chooser just closes.
    if (staffs.isEmpty() || !m_question) {
        dismissViewControllerAnimated(true);
        return;
    }
    QVariantList ids;
    for (const StaffModel::Ptr &staff : staffs) {
        if (staff)
            ids.append(QString::number(staff->account_id));
    }
    // What the line showed before, so that a refused invitation can put it back.
    const QuestionModel::Ptr question = m_question;
    const QList<QuestionInviteModel::Ptr> oldInvitees = question->question_invitees;
    const qint64 oldCount = question->question_invitee_cnt;
    // Shows the new invitees before the service has replied. The old list and count must be saved
    // before this call, as it changes both in the question.
    localRefresh(staffs);
    m_inviting = true;
    const QPointer<QuestionDetailController> self(this);
    m_questionManager->inviteeUsers(
        ids,
        [self](RequestOperation *, const ResponseObject &) {
            VXProgressHUD::showSuccessWithStatus(QStringLiteral("已成功邀请"));
            if (!self)
                return;
            self->m_inviting = false;
            self->dismissViewControllerAnimated(true);
        },
        [self, question, oldInvitees, oldCount](RequestOperation *, const ErrorInfoPtr &error) {
            // The captured pointer keeps the question alive, so it is put back even when this
            // screen is gone and others may still hold the same object.
            question->question_invitees = oldInvitees;
            question->question_invitee_cnt = oldCount;
            VXProgressHUD::showErrorNowWithStatus(questionDetailMessage(error));
            if (!self)
                return;
            self->m_inviting = false;
            // After a refresh another question object is on screen, and the header has nothing to
            // take back.
            if (question == self->m_question)
                self->updateHeaderWithQuestion(question);
            self->dismissViewControllerAnimated(true);
        });
}

void QuestionDetailController::localRefresh(const QList<StaffModel::Ptr> &staffs)
{
    if (!m_question)
        return;
    // Works on a copy of the list and stores it at the end. With invitees A and B, a count of 2
    // and the choice B, C, D, B is skipped as known and the others go to the front one by one: the
    // list becomes D, C, A, B and the count 4. The search runs over the growing list, so a person
    // chosen twice is added once.
    QList<QuestionInviteModel::Ptr> invitees = m_question->question_invitees;
    for (const StaffModel::Ptr &staff : staffs) {
        if (!staff)
            continue;
        const bool known = std::any_of(invitees.cbegin(), invitees.cend(), [&staff](const QuestionInviteModel::Ptr &one) {
            return one && one->invitee_id == staff->account_id;
        });
        if (known)
            continue;
        auto invitee = std::make_shared<QuestionInviteModel>();
        invitee->invitee_id = staff->account_id;
        invitee->invitee_name = staff->staff_name;
        invitee->header_url = QUrl(staff->header_url).toString();
        invitees.prepend(invitee);
        m_question->question_invitee_cnt += 1;
    }
    m_question->question_invitees = invitees;
    updateHeaderWithQuestion(m_question);
}

void QuestionDetailController::showUserDetailAtCell(QuestionDetailCell *cell)
{
    if (const AnswerModel::Ptr answer = answerAtCell(cell))
        PersonalHomePageViewController::showHomePage(navigationController(), QString::number(answer->answer_author_id));
}

void QuestionDetailController::praiseAnswerAtCell(QuestionDetailCell *cell)
{
    const AnswerModel::Ptr answer = answerAtCell(cell);
    // One praise request at a time for each answer, while different answers do not block one
    // another. The id is the key because a refresh can bring a new object for the same answer.
    if (!answer || m_praising.contains(answer->answer_id))
        return;
    // Refused before anything is changed or sent, so there is nothing to put back.
    if (QString::number(answer->answer_author_id) == QACurrentUser::idText()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("不能给自己点赞"));
        return;
    }
    const bool wasPraised = answer->like_flag;
    const quint64 oldCount = answer->like_cnt;
    if (wasPraised) {
        // The old count is unsigned, so 0 - 1 would wrap round to a huge number; a count of 0
        // stays 0.
        answer->like_cnt = oldCount > 0 ? oldCount - 1 : 0;
        answer->like_flag = false;
    } else {
        answer->like_cnt = oldCount + 1;
        answer->like_flag = true;
    }
    // Recorded before the request starts, so that the reply finds the entry to remove.
    m_praising.insert(answer->answer_id);
    const QPointer<QuestionDetailController> self(this);
    auto onSucc = [self, answer](RequestOperation *, const ResponseObject &) {
        if (self)
            self->m_praising.remove(answer->answer_id);
    };
    // A refused praise leaves the answer as the service still has it.
    auto onError = [self, answer, wasPraised, oldCount](RequestOperation *, const ErrorInfoPtr &error) {
        answer->like_flag = wasPraised;
        answer->like_cnt = oldCount;
        VXProgressHUD::showErrorWithStatus(questionDetailMessage(error));
        if (!self)
            return;
        self->m_praising.remove(answer->answer_id);
        self->m_contentTableView->reloadData();
    };
    // The answer already carries its new state at this point, so the earlier flag has to decide
    // which request to send.
    if (wasPraised)
        AnswerManager::unlikeAnswer(answer, onSucc, onError);
    else
        AnswerManager::likeAnswer(answer, onSucc, onError);
    // Shows the new count and icon at once, without waiting for the service.
    m_contentTableView->reloadData();
}

void QuestionDetailController::expandAnswerAtCell(QuestionDetailCell *cell)
{
    const AnswerModel::Ptr answer = answerAtCell(cell);
    if (!answer)
        return;
    // The fold is kept in the answer and not in the cell, since a cell is reused for other
    // answers. The reload asks for the height again, and the fold is part of the measuring cell's
    // key, so the row gets its new height.
    answer->appended = !answer->appended;
    m_contentTableView->reloadData();
}

void QuestionDetailController::showPhotosAtCell(QuestionDetailCell *cell, int index)
{
    const AnswerModel::Ptr answer = answerAtCell(cell);
    // Passes the same filtered list that the grid was filled from, so the tapped index fits it.
    if (answer)
        BlogPostActions::showPhotos(this, QuestionDetailCell::picturePaths(*answer), index);
}

void QuestionDetailController::autoBackBarItem_actionBack(QObject *)
{
    // Without a question there are no counts to report, so no result is handed back.
    if (!m_question)
        return;
    QVariantMap result;
    result.insert(QStringLiteral("view_cnt"), m_question->view_cnt);
    result.insert(QStringLiteral("answer_cnt"), m_question->answer_cnt);
    // The first answer in the list, or an invalid QVariant when there is none. A newly posted
    // answer is put at the front, so after posting it is the one reported here.
    result.insert(QStringLiteral("best_answer"),
                  m_answersArray.isEmpty() ? QVariant() : QVariant::fromValue(m_answersArray.constFirst()));
    ViewControllerCallback::finishCancel(this, result);
}

// The "•••" menu.

void QuestionDetailController::actionMore()
{
    if (!m_question)
        return;
    const QPointer<QuestionDetailController> self(this);
    // The author can add to the question or delete it; anyone else can only report it.
    if (isOwnQuestion()) {
        m_menuSheet = ActionSheetQBBlockAdditions::actionSheetWithTitle(
            QString(), QString(), {QStringLiteral("补充问题"), QStringLiteral("删除问题")}, view(),
            [self](int index) {
                // The sheet may stay open for a while, so both the screen and the question are
                // checked again when a choice is made.
                if (!self || !self->m_question)
                    return;
                // The index follows the order of the titles above: 0 adds to the question, 1
                // deletes it. A change to that list has to be made here as well.
                if (index == 0) {
                    // Counts the additions already made: with two a third may be written, with
                    // three only the message appears.
                    if (self->m_question->question_appends.size() >= 3)
                        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("只能补充三次问题哦"));
                    else
                        self->appendQuestion();
                } else if (index == 1) {
                    self->deleteQuestion();
                }
            },
            {});
        return;
    }
    m_menuSheet = ActionSheetQBBlockAdditions::actionSheetWithTitle(
        QString(), QString(), QStringLiteral("举报"), {}, view(),
        [self](int index) {
            if (self && index == 0)
                self->reportQuestion();
        },
        {});
}

void QuestionDetailController::appendQuestion()
{
    NavigationController *stack = navigationController();
    if (!stack)
        return;
    NewQAController *compose = NewQAController::loadFromSB();
    // The mark by which newQAController later tells an addition to the question from an answer,
    // since both come back through the same delegate call.
    compose->inputContentType = 1;
    compose->setTitle(QStringLiteral("补充问题"));
    compose->setLengthLimitedTips(QStringLiteral("内容不能为空"));
    compose->minContnetLength = 1;
    compose->setDelegate(this);
    compose->textFieldPlaceHolderString = QStringLiteral("请输入内容让问题更完善吧");
    compose->hideToolBar(true);
    stack->pushViewController(compose, true);
}

void QuestionDetailController::deleteQuestion()
{
    const QPointer<QuestionDetailController> self(this);
    AlertViewBlock::alertViewWithTitle(
        QStringLiteral("提示"), QStringLiteral("是否删除该问题"), QStringLiteral("取消"), {QStringLiteral("确定")},
        [self](int) {
            // Checked when the user confirms and not when the alert opens, because the screen may
            // be gone or a deletion already under way by then.
            if (!self || self->m_deleting || !self->m_question)
                return;
            self->m_deleting = true;
            const QuestionModel::Ptr question = self->m_question;
            // Deleting and reporting go by summary_id, while loading goes by questionID, so this
            // screen needs both to be set.
            self->m_questionManager->deleteQeustionWithSummaryID(
                self->summary_id,
                [self, question](RequestOperation *, const ResponseObject &) {
                    if (!self)
                        return;
                    self->m_deleting = false;
                    // The listener hears of the deletion before the pop, while this controller is
                    // still on the stack, and gets the question as it was at the confirmation.
                    if (QuestionDetailControllerDelegate *listener = self->delegate())
                        listener->questionDetailController(self, question);
                    // Keeps a load that fails from now on from scheduling a further pop.
                    self->m_leaving = true;
                    if (NavigationController *stack = self->navigationController())
                        stack->popViewControllerAnimated(true);
                },
                [self](RequestOperation *, const ErrorInfoPtr &error) {
                    // Lowering the flag lets the user try again; the screen stays open.
                    if (self)
                        self->m_deleting = false;
                    VXProgressHUD::showErrorNowWithStatus(questionDetailMessage(error));
                });
        },
        {});
}

void QuestionDetailController::reportQuestion()
{
    const QPointer<QuestionDetailController> self(this);
    AlertViewBlock::alertViewWithTitle(
        QStringLiteral("提示"), QStringLiteral("是否举报该问题"), QStringLiteral("取消"), {QStringLiteral("确定")},
        [self](int) {
            if (!self)
                return;
            VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
            VXProgressHUD::show();
            // The reply handlers use nothing of the screen, so the outcome is shown, in place of
            // the progress display, even if the user has left in the meantime.
            self->m_questionManager->reportQuestionWithSummaryID(
                self->summary_id,
                [](RequestOperation *, const ResponseObject &) {
                    VXProgressHUD::showSuccessWithStatus(QStringLiteral("举报成功"));
                },
                [](RequestOperation *, const ErrorInfoPtr &error) {
                    VXProgressHUD::showErrorNowWithStatus(questionDetailMessage(error));
                });
        },
        {});
}

// Answering and appending.

void QuestionDetailController::actionJoinDiscussion()
{
    NavigationController *stack = navigationController();
    if (!stack)
        return;
    // Unlike appendQuestion, this leaves inputContentType alone; newQAController takes any value
    // but 1 as an answer.
    NewQAController *compose = NewQAController::loadFromSB();
    compose->setTitle(QStringLiteral("添加答案"));
    compose->setLengthLimitedTips(QStringLiteral("答案内容请输入6个字以上"));
    compose->maxContentLength = 1024;
    compose->setDelegate(this);
    compose->hideSelectPeopleItem(true);
    stack->pushViewController(compose, true);
}

void QuestionDetailController::newQAControllerCancelAddNewQA(NewQAController *)
{
    popCompose();
}

void QuestionDetailController::popCompose()
{
    // The user may have left the compose screen while the text was on its way. Popping without
    // looking at the top screen would then take this one off instead.
    if (NavigationController *stack = navigationController()) {
        if (qobject_cast<NewQAController *>(stack->topViewController()))
            stack->popViewControllerAnimated(true);
    }
}

// Receives the text when the compose screen sends. An addition is a single request with the text
// alone; an answer first uploads its pictures and then posts the text with what was stored.
// m_posting stays up across the whole chain, and each way it can end while the screen lives has to
// lower it, or nothing more could be sent.
void QuestionDetailController::newQAController(NewQAController *controller, const QString &text, bool,
                                               const QList<Image> &attachments, const QList<qint64> &)
{
    // A second send while the first is on its way sends nothing.
    if (m_posting)
        return;
    m_posting = true;
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show(QStringLiteral("提交中"));
    const QPointer<QuestionDetailController> self(this);
    if (controller && controller->inputContentType == 1) {
        m_questionManager->appendQuestionWithContent(
            text,
            [self](RequestOperation *, const ResponseObject &) {
                // With the screen gone there is nothing to update, but the progress display opened
                // above still has to be closed.
                if (!self) {
                    VXProgressHUD::dismiss();
                    return;
                }
                self->m_posting = false;
                // An addition is fetched again with the whole question, whereas a new answer is
                // put into the list locally.
                self->loadData();
                VXProgressHUD::dismiss();
                self->popCompose();
            },
            [self](RequestOperation *, const ErrorInfoPtr &error) {
                if (self)
                    self->m_posting = false;
                VXProgressHUD::showErrorNowWithStatus(questionDetailMessage(error));
            });
        return;
    }
    QList<QImage> images;
    for (const Image &picture : attachments)
        images.append(picture.toImage());
    QAImageUploadBatch::Options options;
    // A picture kept without a storage id cannot be attached; the other uploads are then
    // pointless and are cancelled at the first failure.
    options.requireStoreId = true;
    options.cancelOnFailure = true;
    // Kept in a member so that the destructor can cancel the uploads; it is released when the
    // answer has been posted or has failed.
    m_uploads = QAImageUploadBatch::start(
        images, options, {},
        [self, text](const QList<AttachmentModel::Ptr> &stored) {
            // The upload is only half the way: the posting flag and the progress display stay
            // until the answer itself has been accepted or refused.
            if (self)
                self->answerQuestionWithContent(text, stored);
            else
                VXProgressHUD::dismiss();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                self->postFailed(error);
            else
                VXProgressHUD::dismiss();
        });
}

// The common end for a failed upload and a refused answer. It does not close the compose screen,
// so the user can send again once the flag is down.
void QuestionDetailController::postFailed(const ErrorInfoPtr &error)
{
    m_posting = false;
    m_uploads.reset();
    VXProgressHUD::showErrorNowWithStatus(questionDetailMessage(error));
}

void QuestionDetailController::answerQuestionWithContent(const QString &content,
                                                         const QList<AttachmentModel::Ptr> &attachments)
{
    const QPointer<QuestionDetailController> self(this);
    // The content and attachments are captured as well, because the reply brings only the id and
    // the new row is built from what was sent.
    m_answerManager->answerWithContent(
        content, attachments,
        [self, content, attachments](const QVariant &answerId) {
            if (!self) {
                VXProgressHUD::dismiss();
                return;
            }
            self->m_posting = false;
            self->m_uploads.reset();
            self->addAnswerCount();
            // Puts the answer at the front without asking the service again. An id that cannot be
            // read as a number becomes 0.
            self->m_answersArray.prepend(self->newAnswerWithAnswerID(answerId.toLongLong(), content, attachments));
            self->m_contentTableView->reloadData();
            TableViewHelper::showNoDataFooterViewWithImage(self->m_contentTableView, Image::named(QStringLiteral("cry_icon")),
                                                           QStringLiteral("还没有人回答这个问题 \n马上成为第一个回答的人吧"), 0);
            // Comes after the list and the header are updated, so the screen that reappears
            // already shows the new answer.
            self->popCompose();
            VXProgressHUD::showSuccessWithStatus(QStringLiteral("发送成功"));
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self) {
                VXProgressHUD::dismiss();
                return;
            }
            NewQAController::maskRefusedWords(self->navigationController(), error);
            self->postFailed(error);
        });
}

// Builds the row for an answer just posted from what this side knows; the next refresh replaces it
// with the service's own record.
AnswerModel::Ptr QuestionDetailController::newAnswerWithAnswerID(qint64 answerId, const QString &content,
                                                                  const QList<AttachmentModel::Ptr> &attachments) const
{
    auto answer = std::make_shared<AnswerModel>();
    answer->answer_id = answerId;
    answer->question_id = m_question ? m_question->id : 0;
    // Without a signed-in user the author fields keep the model's defaults. With a user but no
    // details, the id is still filled in and only the picture, name and department are left out.
    if (const UserModel::Ptr user = UserModel::currentUser()) {
        // Taken from the same source that praiseAnswerAtCell compares with, so the user cannot
        // praise the answer just written, even before a refresh.
        answer->answer_author_id = QACurrentUser::idText().toLongLong();
        if (user->userDetail) {
            answer->answer_author_head_url = user->userDetail->header_url;
            answer->answer_author_name = user->userDetail->person_name;
            answer->answer_author_org = user->userDetail->dept_name;
        }
    }
    answer->like_cnt = 0;
    answer->like_flag = false;
    answer->answer_content = content;
    answer->attachments = attachments;
    // The time of the local clock, shown until a refresh brings the service's own.
    answer->create_time = DateFormat::now();
    return answer;
}

QuestionHeaderViewController *QuestionDetailController::headerController() const
{
    return m_headerController;
}

View *QuestionDetailController::vHeader() const
{
    // The container around the header controller's view, which updateHeaderWithQuestion keeps at
    // the same height.
    return m_vHeader;
}

TableView *QuestionDetailController::contentTableView() const
{
    return m_contentTableView;
}

Button *QuestionDetailController::moreButton() const
{
    // Set by the first updateHeaderWithQuestion that has both a question and a loaded view.
    return m_moreButton;
}

ActionSheet *QuestionDetailController::menuSheet() const
{
    // The sheet that actionMore opened last; each opening replaces the pointer.
    return m_menuSheet;
}
