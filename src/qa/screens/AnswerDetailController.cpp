/*
 * Runs the answer screen as a table with two sections, the answer in section 0 and its comments in
 * section 1, under a folding question header. viewDidLoad() asks for the comments and for the
 * answer and question records; refresh() builds the rows once both records are in, then asks for
 * the comments again. Pulling down repeats the record load and pulling up appends comments.
 * Callbacks reach the screen through a QPointer, and generation counters drop replies that a newer
 * load has overtaken. Praising, sending and deleting the answer each have a flag that blocks a
 * second request while one is running.
 */
#include "qa/screens/AnswerDetailController.h"

#include "blog/screens/BlogPostActions.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/TextView.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "qa/data/AnswerManager.h"
#include "qa/data/QACommentManager.h"
#include "qa/data/QACurrentUser.h"
#include "qa/data/QuestionManager.h"
#include "qa/screens/AnswerDetailCell.h"
#include "qa/screens/AnswerDetailCellObject.h"
#include "qa/screens/AnswerDetailControllerDelegate.h"
#include "qa/screens/CommentAnswerCell.h"
#include "qa/screens/CommentAnswerCellObject.h"
#include "qa/screens/CommentAnswerHeaderView.h"
#include "qa/screens/IndividualCenterController.h"
#include "qa/screens/QATopicLink.h"
#include "qa/screens/QuestionDetailController.h"
#include "qa/screens/TopicListController.h"
#include "toolkit/alert/ActionSheetQBBlockAdditions.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/dialog/WriteCommentController.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"
#include "toolkit/view/MultiImageView.h"
#include "toolkit/view/ViewMetrics.h"
#include "toolkit/widget/LinkLabelHightLightTopic.h"

#include <algorithm>

namespace {

constexpr double answerDetailWidth = 375;
// Height of the expand button. With a gap of 5 above and 5 below it, the folded header is 45 high.
constexpr double answerExpandHeight = 35;

// Gives 0 when nobody is signed in, and also when the stored id is not a number, since
// toLongLong() returns 0 on failure.
qint64 answerDetailUserId()
{
    const UserModel::Ptr user = UserModel::currentUser();
    return user ? user->userId.toLongLong() : 0;
}

// A failure may come without an error object; the text is then empty, so callers can pass the
// pointer on unchecked.
QString answerDetailMessage(const ErrorInfoPtr &error)
{
    return error ? error->message : QString();
}

} // namespace

AnswerDetailController::AnswerDetailController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
    , m_commentManager(new QACommentManager(this))
{
    setTitle(QStringLiteral("回答详情"));
}

// The comment box is masked over the navigation controller when there is one, so it would outlast
// this screen if it were not closed here. It closes without animation because its delegate is
// going away.
AnswerDetailController::~AnswerDetailController()
{
    if (m_writer)
        m_writer->closeMaskAnimate(false);
}

// The caller owns the new screen until it is pushed, and must fill answerID, questionID and
// summary_id before the view loads, because viewDidLoad() sends its requests with them.
AnswerDetailController *AnswerDetailController::loadFromSB()
{
    return new AnswerDetailController;
}

// The list's built-in refreshing and loading are switched off after the base call, so that the
// base cannot set them back. viewDidLoad() installs its own pull-down and pull-up callbacks and
// starts the loads itself.
void AnswerDetailController::setupParams()
{
    EasyTableViewController::setupParams();
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

// Wires both kinds of cell to the screen and lays out the section order that the rest of the class
// relies on by number: 0 for the answer, 1 for the comments.
void AnswerDetailController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    const QPointer<AnswerDetailController> self(this);
    cellFactory()->registObjClass<CommentAnswerCellObject>([self](TableViewCell *cell, KWCellObject *) {
        auto *row = qobject_cast<CommentAnswerCell *>(cell);
        if (!self || !row)
            return;
        row->showUserDetail = [self](CommentAnswerCell *tapped) {
            if (!self)
                return;
            // The comment is looked up from the cell's place at the moment of the tap, not
            // captured when the cell is wired, because a reused cell may show another comment by
            // then. A cell no longer in the table has no path, and the tap does nothing.
            const std::optional<IndexPath> path = self->tableView()->indexPathForCell(tapped);
            const auto *comment = path ? qobject_cast<CommentAnswerCellObject *>(self->model()->objectAtIndexPath(*path))
                                       : nullptr;
            if (comment && comment->comment)
                IndividualCenterController::showSpace(self->navigationController(),
                                                      QString::number(comment->comment->comment_author_id));
        };
    });
    cellFactory()->registObjClass<AnswerDetailCellObject>([self](TableViewCell *cell, KWCellObject *) {
        auto *row = qobject_cast<AnswerDetailCell *>(cell);
        if (!self || !row)
            return;
        row->praiseAnswer = [self](Control *sender) {
            if (self)
                self->praiseAnswer(sender);
        };
        row->multiImageView()->setTapImageBlock([self](MultiImageView *, ImageView *, int index) {
            if (self)
                self->showAnswerPhotos(index);
        });
        row->showAnswerUserDetail = [self] {
            if (self && self->answer())
                IndividualCenterController::showSpace(self->navigationController(),
                                                      QString::number(self->answer()->answer_author_id));
        };
    });
    model()->addSectionWithTitle(QString());
    // An empty answer holds the place of row 0 until refresh() swaps in the loaded one.
    model()->addObject(AnswerDetailCellObject::objectWithAnswerModel(std::make_shared<AnswerModel>()), 0);
    model()->addSectionWithTitle(QString());
    setActions(new KvTableViewActions(this));
    TableViewHelper::registerNibForClass<AnswerDetailCell>(tableView());
    TableViewHelper::registerNibForClass<CommentAnswerCell>(tableView());
}

// Builds the header before anything is loaded, since fillQuestionPanel() and the folding action do
// nothing without m_topView. The table then stays hidden until refresh() has both records.
void AnswerDetailController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setAccessibilityLabel(QStringLiteral("评论列表"));
    table->setSeparatorStyle(TableView::SeparatorStyle::None);

    m_topView = new View(QRectF(0, 0, answerDetailWidth, answerExpandHeight + 10));
    m_topView->setBackgroundColor(Qt::white);
    // The folded panel is placed above the header's top edge; clipping keeps it out of sight there
    // while it slides.
    m_topView->setClipsToBounds(true);
    m_questionContentView = new View(QRectF(0, 0, answerDetailWidth, 60));
    m_questionContentView->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f7f7f7")));
    m_btnShowQuestionDetail = new Button(QRectF(0, 0, answerDetailWidth, 60));
    m_btnShowQuestionDetail->setAccessibilityLabel(QStringLiteral("查看问题详情"));
    m_lblQuestion = new LinkLabel(QRectF(12, 8, 300, 40));
    m_lblQuestion->setFont(Font::systemFont(15));
    m_lblQuestion->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblQuestion->setNumberOfLines(0);
    m_lblQuestion->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    m_lblLine = new View(QRectF(12, 48, answerDetailWidth - 24, 0.5));
    m_lblLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    m_questionContentView->addSubview(m_btnShowQuestionDetail);
    m_questionContentView->addSubview(m_lblQuestion);
    m_questionContentView->addSubview(m_lblLine);
    m_expandQuestionButton = new Button(QRectF(0, 5, answerDetailWidth, answerExpandHeight));
    m_expandQuestionButton->setTitle(QStringLiteral("查看问题"));
    // The button's selected state means that the panel is folded: it then offers to show the
    // question, and in the normal state to fold it away. The folding action also reads this state
    // when its animation ends.
    m_expandQuestionButton->setTitle(QStringLiteral("收起问题"), Control::Normal);
    m_expandQuestionButton->setTitle(QStringLiteral("查看问题"), Control::Selected);
    m_expandQuestionButton->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#3a8c50")));
    m_expandQuestionButton->titleLabel()->setFont(Font::systemFont(13));
    m_expandQuestionButton->setAccessibilityLabel(QStringLiteral("问题"));
    m_topView->addSubview(m_questionContentView);
    m_topView->addSubview(m_expandQuestionButton);
    const QPointer<AnswerDetailController> self(this);
    m_expandQuestionButton->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionShowQuestionDetail();
    });
    m_btnShowQuestionDetail->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionShowQuestionDetailViewController();
    });

    // The comment manager needs both ids before loadComments() asks for anything. Until the answer
    // record arrives, its own answer model carries no more than the id set here.
    m_commentManager->summaryID = summary_id;
    m_commentManager->answer->answer_id = answerID.toLongLong();
    loadComments();
    loadRecords();

    table->setHidden(true);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    TableViewZBRefreshExtend::addHeaderOnCallback(table, [self] {
        if (self)
            self->loadRecords();
    });
    TableViewZBRefreshExtend::addFooterOnCallback(table, [self] {
        if (self)
            self->loadMoreComments();
    });
    // Pulling up stays out of reach until showComments() knows whether the manager has more to
    // give.
    ScrollViewRefresh::setFooterHidden(table, true);
    // With no question yet, this folds the panel around an empty text and places the header on the
    // table; refresh() fills it again.
    fillQuestionPanel();
}

void AnswerDetailController::viewDidAppear(bool animated)
{
    EasyTableViewController::viewDidAppear(animated);
    // Showing the screen shows its table; it stays hidden until both records are in.
    tableView()->setHidden(!m_built);
}

// Asks for the answer and the question side by side. Either may arrive first: each success stores
// its record and calls refresh(), which goes on only when both are there. Both ids are needed,
// because an empty one sends no request and refresh() would keep waiting for that record.
void AnswerDetailController::loadRecords()
{
    // Clearing both records first keeps refresh() from pairing a new answer with the old question.
    // Until the new answer is in, praising, commenting and the menu do nothing, as each checks
    // m_answer.
    m_answer.reset();
    m_question.reset();
    // Each load takes a new number. If a pull-down starts load 2 while load 1 is still running,
    // the replies of load 1 carry 1, no longer match and are dropped, failures included.
    const quint64 generation = ++m_recordsGeneration;
    const QPointer<AnswerDetailController> self(this);
    if (!answerID.isEmpty()) {
        // The manager may go at once: the request answers the callbacks all the same.
        AnswerManager fetcher;
        fetcher.getAnswerWithAnswerID(
            answerID,
            [self, generation](RequestOperation *, const AnswerModel::Ptr &answer) {
                if (!self || generation != self->m_recordsGeneration || !answer)
                    return;
                self->m_answer = answer;
                // From here the comment manager works with the same object as the screen, instead
                // of the bare model that held only the id.
                self->m_commentManager->answer = answer;
                // Only the answer's own author gets the menu button. The check on m_moreButton
                // keeps a later pull-down from making a second one.
                if (QString::number(answer->answer_author_id) == QACurrentUser::idText() && !self->m_moreButton) {
                    auto *more = new Button(QRectF(0, 0, 40, 44));
                    more->setTitle(QStringLiteral("•••"));
                    more->setTitleEdgeInsets(QMarginsF(10, 0, 0, 0));
                    more->setAccessibilityLabel(QStringLiteral("更多"));
                    more->addTarget(self, Control::TouchUpInside, [self](Control *) {
                        if (self)
                            self->actionMore();
                    });
                    self->navigationItem()->setRightBarButtonItem(new BarButtonItem(more, self));
                    self->m_moreButton = more;
                }
                self->refresh();
            },
            [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
                if (self && generation == self->m_recordsGeneration)
                    self->failRecords(answerDetailMessage(error));
            });
    }
    if (!questionID.isEmpty()) {
        QuestionManager fetcher;
        fetcher.getQuestionWithQuestionID(
            questionID,
            [self, generation](RequestOperation *, const QuestionModel::Ptr &question) {
                if (!self || generation != self->m_recordsGeneration || !question)
                    return;
                self->m_question = question;
                self->refresh();
            },
            [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
                if (self && generation == self->m_recordsGeneration)
                    self->failRecords(answerDetailMessage(error));
            });
    }
}

// Either record failing ends the screen, on a pull-down as well as on the first load: it shows the
// message, waits for popDelay and then goes back.
void AnswerDetailController::failRecords(const QString &message)
{
    // Both records failing still closes the screen once, after one message.
    if (m_closing)
        return;
    m_closing = true;
    VXProgressHUD::showErrorNowWithStatus(message);
    const QPointer<AnswerDetailController> self(this);
    Delayed::performAfter(this, popDelay, [self] {
        if (!self)
            return;
        // During the delay the user may have gone back or opened another screen. Popping only
        // while this one is on top keeps the wrong screen from being removed.
        if (NavigationController *stack = self->navigationController(); stack && stack->topViewController() == self)
            stack->popViewControllerAnimated(true);
    });
}

// Called after each record arrives and returns early until both are present with an id other than
// 0. It then rebuilds the model from nothing, so a repeated load leaves no second answer row
// behind.
void AnswerDetailController::refresh()
{
    if (!m_answer || m_answer->answer_id == 0 || !m_question || m_question->id == 0)
        return;
    // Stays set during later reloads, so viewDidAppear() does not hide the table again while
    // loadRecords() has the records cleared.
    m_built = true;
    tableView()->setHidden(false);
    fillQuestionPanel();
    model()->removeAllSections();
    model()->addSectionWithTitle(QString());
    model()->addObject(AnswerDetailCellObject::objectWithAnswerModel(m_answer), 0);
    model()->addSectionWithTitle(QString());
    tableView()->reloadData();
    // The comments asked for in viewDidLoad() may still be on their way; this call takes a new
    // generation, so that their late reply cannot add rows a second time.
    loadComments();
}

// Starts the comments over from the first page. Section 1 is removed at once, so the old rows are
// gone while the request runs, and showComments() puts the section back. closesBox tells
// showComments() whether to dismiss the progress display when the page is in.
void AnswerDetailController::loadComments(bool closesBox)
{
    if (KWMutableTableViewModelKv::sectionCount(model()) > 1) {
        model()->removeSectionAtIndex(1);
        tableView()->reloadData();
    }
    const quint64 generation = ++m_commentsGeneration;
    const QPointer<AnswerDetailController> self(this);
    m_commentManager->getQACommentListOnSuccessBlock(
        [self, generation, closesBox](RequestOperation *, const QList<QACommentModel::Ptr> &comments) {
            if (self && generation == self->m_commentsGeneration)
                self->showComments(comments, true, closesBox);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (self && generation == self->m_commentsGeneration)
                VXProgressHUD::showErrorWithStatus(answerDetailMessage(error));
        });
}

// Reads the current generation without raising it, since a further page belongs to the list
// already shown. If loadComments() runs before the page arrives, the numbers differ and the page
// is dropped instead of landing in the new list.
void AnswerDetailController::loadMoreComments()
{
    const quint64 generation = m_commentsGeneration;
    const QPointer<AnswerDetailController> self(this);
    m_commentManager->getMoreQACommentListOnScuucessBlock(
        [self, generation](RequestOperation *, const QList<QACommentModel::Ptr> &comments) {
            if (self && generation == self->m_commentsGeneration)
                self->showComments(comments, false, false);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (self && generation == self->m_commentsGeneration)
                VXProgressHUD::showErrorWithStatus(answerDetailMessage(error));
        });
}

// A first page replaces section 1 and any later page is appended to it. Null comments are skipped,
// so that every row made here has a comment behind it.
void AnswerDetailController::showComments(const QList<QACommentModel::Ptr> &comments, bool firstPage, bool closesBox)
{
    if (firstPage) {
        if (KWMutableTableViewModelKv::sectionCount(model()) > 1)
            model()->removeSectionAtIndex(1);
        // The loop fills up whatever is missing: after loadComments() one section is left and one
        // is added, while an empty model gets two. The rows can then go into section 1.
        while (KWMutableTableViewModelKv::sectionCount(model()) < 2)
            model()->addSectionWithTitle(QString());
    }
    QList<KWCellObjectPtr> rows;
    for (const QACommentModel::Ptr &comment : comments) {
        if (comment)
            rows.append(CommentAnswerCellObject::objectWithCommentModel(comment));
    }
    KWMutableTableViewModelKv::addObjectsFromArray(model(), rows, 1);
    TableView *table = tableView();
    table->reloadData();
    TableViewHelper::showNoDataFooterViewWithImage(table, Image::named(QStringLiteral("cry_icon")),
                                                   QStringLiteral("还没有人评论这个回答 \n马上成为第一个评论的人吧"), 1);
    // Set after every page, so the pull-up footer disappears with the last one and comes back when
    // a reload finds more.
    ScrollViewRefresh::setFooterHidden(table, !m_commentManager->hasMoreData);
    // After a comment was sent, the success message is still showing and must not be dismissed,
    // which is why that path passes false for closesBox.
    if (firstPage && closesBox)
        VXProgressHUD::dismiss();
}

// Sets the question text, measures it, sizes the panel around it and leaves the panel folded, even
// if it was open before. It runs with an empty text while the question is not loaded, and does
// nothing before viewDidLoad() has built the views.
void AnswerDetailController::fillQuestionPanel()
{
    if (!m_topView)
        return;
    const QString text = m_question ? m_question->content : QString();
    m_lblQuestion->setText(text);
    // The link handler is installed once, on the first call; later calls change only the text. An
    // address that does not parse as a topic link is ignored.
    if (!m_lblQuestion->delegate()) {
        LinkLabel::Delegate links;
        const QPointer<AnswerDetailController> self(this);
        links.didSelectLink = [self](LinkLabel *, const QString &address) {
            if (const auto link = QATopicLink::parse(address); link && self)
                TopicListController::showTopic(self->navigationController(), link->topic);
        };
        m_lblQuestion->setDelegate(this, links);
    }
    if (text.contains(QLatin1Char('#')))
        LinkLabelHightLightTopic::hightLightTopicWithMaxCount(m_lblQuestion, 999);
    // The text wraps at a width of 300 and may grow without a practical limit. A short text is
    // held at 40: the label starts at 8 and ends at 48, the line of 0.5 ends at 48.5, and with 5
    // below it the panel is 53.5 high. A text 100 high gives 8 + 100 + 0.5 + 5 = 113.5.
    const QSizeF fits = m_lblQuestion->sizeThatFits(QSizeF(300, 1e6));
    ViewMetrics::setSize(m_lblQuestion, QSizeF(300, std::max(40.0, fits.height())));
    ViewMetrics::setTop(m_lblLine, ViewMetrics::bottom(m_lblQuestion));
    m_questionViewHeight = ViewMetrics::bottom(m_lblLine) + 5;
    ViewMetrics::setHeight(m_questionContentView, m_questionViewHeight);
    // The button that opens the question covers the whole panel, so it must be resized after the
    // panel has its new height.
    m_btnShowQuestionDetail->setFrame(QRectF(QPointF(0, 0), ViewMetrics::size(m_questionContentView)));

    Animator::removeAllAnimations(this);
    m_animating = false;
    m_expandQuestionButton->setSelected(true);
    m_questionContentView->setHidden(true);
    placePanel(false);
    // The header's top follows the expand button's, so that only the button shows.
    ViewMetrics::setTop(m_topView, -ViewMetrics::top(m_expandQuestionButton));
    resetTopView();
    tableView()->reloadData();
}

// Places the panel, the button and the header's height for one of the two states;
// m_questionViewHeight and the panel's height must be set before. With a panel of 53.5, the open
// state puts the panel at 0 and the button at 58.5, and the header is 98.5 high: panel, gap of 5,
// button of 35, gap of 5. Folded, the panel sits at -53.5, the button at 5, and the header is 45
// high.
void AnswerDetailController::placePanel(bool expanded)
{
    const double panelHeight = ViewMetrics::height(m_questionContentView);
    ViewMetrics::setTop(m_questionContentView, expanded ? 0 : -panelHeight);
    ViewMetrics::setTop(m_expandQuestionButton, ViewMetrics::bottom(m_questionContentView) + 5);
    ViewMetrics::setHeight(m_topView, expanded ? m_questionViewHeight + 45
                                               : ViewMetrics::height(m_expandQuestionButton) + 10);
}

void AnswerDetailController::resetTopView()
{
    tableView()->setTableHeaderView(m_topView);
    // The same header again places nothing; the rows move to its new height on a reload.
    tableView()->reloadData();
}

// Whether the panel is hidden decides the direction. Opening shows the panel before the animation
// so that it can be seen sliding in; folding hides it only afterwards, or it would vanish before
// it had moved.
void AnswerDetailController::actionShowQuestionDetail()
{
    if (!m_topView)
        return;
    const bool expand = m_questionContentView->isHidden();
    const QPointer<AnswerDetailController> self(this);
    if (expand) {
        m_questionContentView->setHidden(false);
        m_expandQuestionButton->setSelected(false);
        Animator::animate(
            panelDuration,
            [self] {
                if (self)
                    self->placePanel(true);
            },
            [self](bool) {
                // The table lays its rows out under the header's final height.
                if (self)
                    self->resetTopView();
            });
    } else {
        m_expandQuestionButton->setSelected(true);
        Animator::animate(
            panelDuration,
            [self] {
                if (self)
                    self->placePanel(false);
            },
            [self](bool) {
                // A panel opened again meanwhile stays open.
                if (self && self->m_expandQuestionButton->isSelected())
                    self->m_questionContentView->setHidden(true);
                if (self)
                    self->resetTopView();
            });
    }
    // The header is also set straight after the animation has been started, besides the call at
    // its end.
    resetTopView();
}

// Leads to the question without stacking it twice. With the screens list, question, answer, this
// one is at index 2 and the question at 1, so it goes back; with home, list, answer, a new
// question screen is pushed. Fewer than three screens, or a question not loaded yet, leaves the
// tap without effect.
void AnswerDetailController::actionShowQuestionDetailViewController()
{
    NavigationController *stack = navigationController();
    if (!stack || !m_question)
        return;
    const QList<ViewController *> screens = stack->viewControllers();
    if (screens.size() < 3)
        return;
    // indexOf() gives -1 when this screen is not in the stack; asking for more than 0 rules that
    // out and also makes here - 1 a valid index.
    const qsizetype here = screens.indexOf(this);
    if (here > 0 && qobject_cast<QuestionDetailController *>(screens.at(here - 1))) {
        stack->popViewControllerAnimated(true);
        return;
    }
    QuestionDetailController *detail = QuestionDetailController::loadFromSB();
    detail->questionID = QString::number(m_question->id);
    detail->setDelegate(this);
    stack->pushViewController(detail, true);
}

// Called by the question screen pushed above. Its arguments are not used: this screen's own
// listener is told about the answer held here, which is null while a reload is running.
void AnswerDetailController::questionDetailController(QuestionDetailController *, const QuestionModel::Ptr &)
{
    if (AnswerDetailControllerDelegate *listener = delegate())
        listener->answerDetailController(this, m_answer);
}

// Attachments without a file path are left out, so the index must count only the pictures that
// have one. It is passed on unchanged.
void AnswerDetailController::showAnswerPhotos(int index)
{
    if (!m_answer)
        return;
    QStringList paths;
    for (const AttachmentModel::Ptr &attachment : m_answer->attachments) {
        if (attachment && !attachment->filepath.isEmpty())
            paths.append(attachment->filepath);
    }
    BlogPostActions::showPhotos(this, paths, index);
}

// Switches the praise on or off. The new count is worked out at the tap but written to the answer
// only when the server agrees, so a failure needs nothing undone.
void AnswerDetailController::praiseAnswer(Control *sender)
{
    const AnswerModel::Ptr answer = m_answer;
    if (!answer || m_praising)
        return;
    const bool praised = answer->like_flag;
    // An answer with 5 praises goes to 6, or back from 6 to 5. Taking one from 0 stays at 0,
    // because the unsigned count would otherwise wrap to a huge number.
    const quint64 count = praised ? (answer->like_cnt > 0 ? answer->like_cnt - 1 : 0) : answer->like_cnt + 1;
    // This check comes before m_praising is set and the button disabled, so returning here leaves
    // nothing to release.
    if (QString::number(answer->answer_author_id) == QACurrentUser::idText()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("不能给自己点赞"));
        return;
    }
    m_praising = true;
    const QPointer<Control> button(sender);
    if (button)
        button->setUserInteractionEnabled(false);
    const QPointer<AnswerDetailController> self(this);
    auto onSucc = [self, button, answer, praised, count](RequestOperation *, const ResponseObject &) {
        // The callback shares ownership of the answer, so the model is updated even if the screen
        // has closed or loaded a new answer meanwhile. Only the steps after the check on self need
        // the screen.
        answer->like_flag = !praised;
        answer->like_cnt = count;
        if (button)
            button->setUserInteractionEnabled(true);
        if (!self)
            return;
        self->m_praising = false;
        self->tableView()->reloadData();
    };
    auto onError = [self, button](RequestOperation *, const ErrorInfoPtr &error) {
        if (button)
            button->setUserInteractionEnabled(true);
        if (self)
            self->m_praising = false;
        VXProgressHUD::showErrorWithStatus(answerDetailMessage(error));
    };
    if (praised)
        AnswerManager::unlikeAnswer(answer, onSucc, onError);
    else
        AnswerManager::likeAnswer(answer, onSucc, onError);
}

// Opens a new comment box and closes the one before it, so that at most one is up. The box reports
// its text to writeCommentController() through the delegate.
WriteCommentController *AnswerDetailController::makeWriter(const QString &placeholder)
{
    if (m_writer)
        m_writer->closeMaskAnimate(false);
    auto *writer = new WriteCommentController;
    writer->setMaxContentLength(1024);
    writer->setDisableAtSomeOne(true);
    writer->setDelegate(this);
    // Masking the navigation controller covers its bar as well; without one, the screen itself is
    // masked. The casts give both branches of the conditional the same pointer type.
    writer->maskOnViewController(navigationController() ? static_cast<ViewController *>(navigationController())
                                                        : static_cast<ViewController *>(this));
    writer->txtComment()->setPlaceholder(placeholder);
    m_writer = writer;
    return writer;
}

// Opens the box for a comment on the answer itself. Clearing the reply flag matters, as it may
// still be set from an earlier reply and writeCommentController() picks the receiver by it.
void AnswerDetailController::openCommentBox()
{
    if (!m_answer)
        return;
    m_isReplyComemnt = false;
    WriteCommentController *writer = makeWriter(QStringLiteral("回复 %1").arg(m_answer->answer_author_name));
    writer->setErrorMessage(QStringLiteral("请输入评论内容"));
}

// The chosen comment and the reply flag are stored together, because the box later hands back only
// the text.
void AnswerDetailController::openReplyBox(const QACommentModel::Ptr &comment)
{
    if (!comment)
        return;
    m_selectComment = comment;
    m_isReplyComemnt = true;
    makeWriter(QStringLiteral("回复 %1").arg(comment->comment_author_name));
}

// Sends the text as a comment on the answer or as a reply to the chosen comment. All the early
// returns come before m_sending is set and the progress display is shown, so none of them leaves
// either behind.
void AnswerDetailController::writeCommentController(WriteCommentController *writer, const QString &comment)
{
    if (m_sending || !m_answer)
        return;
    // m_selectComment does not keep its comment alive. If the comment has gone since the box was
    // opened, lock() gives null and nothing is sent.
    const QACommentModel::Ptr target = m_isReplyComemnt ? m_selectComment.lock() : nullptr;
    if (m_isReplyComemnt && !target)
        return;
    m_sending = true;
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show();
    // The kind of comment is copied for the callback, since another box could change
    // m_isReplyComemnt before the reply comes.
    const bool reply = m_isReplyComemnt;
    const QPointer<AnswerDetailController> self(this);
    const QPointer<WriteCommentController> box(writer);
    const AnswerModel::Ptr answer = m_answer;
    auto onSucc = [self, box, reply, answer](RequestOperation *, const ResponseObject &) {
        // The count is raised before loadComments() reloads the table, as the section header reads
        // it from the answer when it is made.
        answer->comment_cnt += 1;
        VXProgressHUD::showSuccessWithStatus(reply ? QStringLiteral("评论成功") : QStringLiteral("发表评论成功"));
        if (box)
            box->closeMask();
        if (!self)
            return;
        self->m_sending = false;
        self->loadComments(false);
    };
    auto onError = [self, box](RequestOperation *, const ErrorInfoPtr &error) {
        if (self)
            self->m_sending = false;
        if (box) {
            // A refusal can bring a list of words; they are turned into strings and handed to the
            // box, which stays open so that the user can change the text and send again.
            if (error && !error->data.isEmpty()) {
                QStringList words;
                for (const QVariant &word : error->data)
                    words.append(word.toString());
                box->clearContentWithKeywordArray(words);
            }
            box->resetSendButton();
        }
        VXProgressHUD::showErrorNowWithStatus(answerDetailMessage(error));
    };
    // A reply names the comment and its author. A comment on the answer has no parent comment,
    // hence the empty optional, and names the answer's author instead.
    if (reply)
        m_commentManager->commentQAWithContent(comment, target->comment_id, QVariant(target->comment_author_id),
                                               onSucc, onError);
    else
        m_commentManager->commentQAWithContent(comment, std::nullopt, QVariant(answer->answer_author_id), onSucc,
                                               onError);
}

// Asks first and deletes only after the confirmation. The row is removed once the server agrees,
// so a failure leaves the list as it was.
void AnswerDetailController::deleteComment(const QACommentModel::Ptr &comment)
{
    if (!comment)
        return;
    const QPointer<AnswerDetailController> self(this);
    AlertViewBlock::alertViewWithTitle(
        QStringLiteral("删除评论"), QStringLiteral("确定要删除评论？"), QStringLiteral("取消"), {QStringLiteral("确定")},
        [self, comment](int) {
            if (!self)
                return;
            VXProgressHUD::show();
            const qint64 commentId = comment->comment_id;
            QACommentManager::deleteQAComment(
                comment,
                [self, commentId](RequestOperation *, const ResponseObject &) {
                    // The progress display does not belong to this screen, so it is dismissed
                    // before the check that the screen still exists.
                    VXProgressHUD::dismiss();
                    if (!self)
                        return;
                    // The count is kept from dropping below 0, and it is lowered before the table
                    // reloads, because the comment header reads it then.
                    if (self->m_answer && self->m_answer->comment_cnt > 0)
                        self->m_answer->comment_cnt -= 1;
                    // The row may have moved since it was tapped: find it by its comment.
                    if (KWMutableTableViewModelKv::sectionCount(self->model()) > 1) {
                        const int rows = KWMutableTableViewModelKv::rowCountAtSectionIndex(self->model(), 1);
                        for (int r = 0; r < rows; ++r) {
                            auto *row = qobject_cast<CommentAnswerCellObject *>(
                                self->model()->objectAtIndexPath(IndexPath{1, r}));
                            if (row && row->comment && row->comment->comment_id == commentId) {
                                self->model()->removeObjectAtIndexPath(IndexPath{1, r});
                                // Stopping at the first match matters: the removal shifts the
                                // later rows up, and the row count taken before the loop no longer
                                // holds.
                                break;
                            }
                        }
                    }
                    self->tableView()->reloadData();
                },
                [](RequestOperation *, const ErrorInfoPtr &error) {
                    VXProgressHUD::showErrorNowWithStatus(answerDetailMessage(error));
                });
        },
        {});
}

// Offers to delete the answer; only index 0 of the sheet leads to a request. Everything is checked
// again inside the callback, since the sheet may stay open while a pull-down clears m_answer or a
// deletion is already running.
void AnswerDetailController::actionMore()
{
    if (!m_answer)
        return;
    const QPointer<AnswerDetailController> self(this);
    m_menuSheet = ActionSheetQBBlockAdditions::actionSheetWithTitle(
        QString(), QString(), QStringLiteral("删除答案"), {}, view(),
        [self](int index) {
            if (!self || index != 0 || self->m_deletingAnswer || !self->m_answer)
                return;
            self->m_deletingAnswer = true;
            // The deleted answer is kept for the listener, because a reload could replace or clear
            // m_answer before the server replies.
            const AnswerModel::Ptr answer = self->m_answer;
            AnswerManager::deleteAnswer(
                answer, self->summary_id,
                [self, answer](RequestOperation *, const ResponseObject &) {
                    if (!self)
                        return;
                    self->m_deletingAnswer = false;
                    // A listener is told directly, and the notification is posted only when there
                    // is none, so the deletion is announced one way or the other. This happens
                    // before the screen leaves the stack.
                    if (AnswerDetailControllerDelegate *listener = self->delegate())
                        listener->answerDetailController(self, answer);
                    else
                        NotificationCenter::defaultCenter()->post(QZNotiAnswerDetailDelete);
                    if (NavigationController *stack = self->navigationController())
                        stack->popViewControllerAnimated(true);
                },
                [self](RequestOperation *, const ErrorInfoPtr &error) {
                    if (self)
                        self->m_deletingAnswer = false;
                    VXProgressHUD::showErrorWithStatus(answerDetailMessage(error));
                });
        },
        {});
}

// Only the comments have a real header. The answer's section gets 0.01, too thin to be seen, and
// viewForHeader() gives it no view.
std::optional<double> AnswerDetailController::heightForHeader(TableView *, int section)
{
    return section == 1 ? CommentAnswerHeaderView::height : 0.01;
}

View *AnswerDetailController::viewForHeader(TableView *, int section)
{
    if (section != 1)
        return nullptr;
    // The table releases its section views when they scroll away; each call makes one.
    m_commentHeader = new CommentAnswerHeaderView;
    // Kept from the header's first design.
    m_commentHeader->setBackgroundColor(Qt::red);
    const QPointer<AnswerDetailController> self(this);
    m_commentHeader->addNewComment = [self] {
        if (self)
            self->openCommentBox();
    };
    // Shows 0 while the answer is not loaded; later changes of the count appear when the table
    // asks for its header again.
    m_commentHeader->updateCommentCount(m_answer ? qint64(m_answer->comment_cnt) : 0);
    return m_commentHeader;
}

// A tap on one's own comment offers to delete it, and a tap on anyone else's opens a reply box.
// Taps on the answer row are ignored here, as its cell has callbacks of its own.
void AnswerDetailController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    if (indexPath.section != 1)
        return;
    auto *row = qobject_cast<CommentAnswerCellObject *>(model()->objectAtIndexPath(indexPath));
    if (!row || !row->comment)
        return;
    m_selectComment = row->comment;
    if (row->comment->comment_author_id == answerDetailUserId())
        deleteComment(row->comment);
    else
        openReplyBox(row->comment);
}

// Gives the box that makeWriter() opened last; null as long as none has been opened.
WriteCommentController *AnswerDetailController::commentWriter() const
{
    return m_writer;
}

// Null until the answer has loaded, and it stays null when the signed-in user did not write it.
Button *AnswerDetailController::moreButton() const
{
    return m_moreButton;
}

// Gives the header made last. viewForHeader() makes a new one on each call for section 1, so the
// pointer should be fetched again after a reload.
CommentAnswerHeaderView *AnswerDetailController::commentHeader() const
{
    return m_commentHeader;
}

View *AnswerDetailController::topView() const
{
    return m_topView;
}

View *AnswerDetailController::questionContentView() const
{
    return m_questionContentView;
}

LinkLabel *AnswerDetailController::lblQuestion() const
{
    return m_lblQuestion;
}

View *AnswerDetailController::lblLine() const
{
    return m_lblLine;
}

Button *AnswerDetailController::btnShowQuestionDetail() const
{
    return m_btnShowQuestionDetail;
}

Button *AnswerDetailController::expandQuestionButton() const
{
    return m_expandQuestionButton;
}

// Gives the sheet that actionMore() opened last.
ActionSheet *AnswerDetailController::menuSheet() const
{
    return m_menuSheet;
}
