/*
 * Drives a paged table of commenters whose header is built once, refilled after a first page and
 * taken away when a page is empty. viewDidLoad creates the manager from answerID before the base
 * class loads, then installs the header and asks for data. requestPage wraps the page callback, so
 * that emptiness is checked before the models are turned into rows. The header parts are held in
 * QPointers, which read as null once a view is destroyed.
 */
#include "qa/screens/CommentUsersTableViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "qa/data/CommentUserManager.h"
#include "qa/screens/CommentUserCellObject.h"
#include "qa/screens/CommentUsersTableViewCell.h"
#include "qa/screens/IndividualCenterController.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/ViewMetrics.h"

#include <algorithm>

namespace {

constexpr double commentUsersHeaderWidth = 375;
constexpr double commentUsersTextLeft = 12;

} // namespace

CommentUsersTableViewController::CommentUsersTableViewController(QObject *parent)
    : QAPagedListController(parent)
{
}

CommentUsersTableViewController::~CommentUsersTableViewController() = default;

CommentUsersTableViewController *CommentUsersTableViewController::loadFromSB()
{
    return new CommentUsersTableViewController;
}

void CommentUsersTableViewController::setupCorvelModel()
{
    QAPagedListController::setupCorvelModel();
    // Held as a QPointer, so a cell that still has the closure after the controller is destroyed
    // finds null and does nothing.
    const QPointer<CommentUsersTableViewController> self(this);
    registerRows<CommentUserCellObject, CommentUsersTableViewCell>([self](CommentUsersTableViewCell *row) {
        row->showUerInfoAtCell = [self](CommentUsersTableViewCell *tapped) {
            if (self)
                self->showUserInfoAtCell(tapped);
        };
    });
}

View *CommentUsersTableViewController::buildHeader()
{
    // With the minimum text height of 41 the header is 51 high: the text runs from 5 to 46 and the
    // line sits at 46. setupHeaderView keeps these same offsets for taller text.
    m_vAnswer = new View(QRectF(0, 0, commentUsersHeaderWidth, kAnswerTextMinHeight + 10));
    m_vAnswer->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f0f0f0")));
    m_vAnswerBg = new View(QRectF(0, 0, commentUsersHeaderWidth, kAnswerTextMinHeight + 10));
    m_vAnswerBg->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f6f7f9")));
    m_lblAnswerContent = new Label(QRectF(commentUsersTextLeft, 5, commentUsersHeaderWidth - 2 * commentUsersTextLeft,
                                          kAnswerTextMinHeight));
    m_lblAnswerContent->setFont(Font::systemFont(14));
    m_lblAnswerContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#666666")));
    m_lblAnswerContent->setNumberOfLines(0);
    // The button lies over the text and opens the question.
    m_btnAnswer = new Button(QRectF(0, 0, commentUsersHeaderWidth, kAnswerTextMinHeight + 5));
    m_btnAnswer->setAccessibilityLabel(QStringLiteral("查看问题"));
    m_vAnswerLine = new View(QRectF(0, kAnswerTextMinHeight + 5, commentUsersHeaderWidth, 0.5));
    m_vAnswerLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    // The order of adding is the stacking order, so the background comes first; added later it
    // would cover the text.
    for (View *part : {m_vAnswerBg.data(), static_cast<View *>(m_lblAnswerContent.data()),
                       static_cast<View *>(m_btnAnswer.data()), m_vAnswerLine.data()})
        m_vAnswer->addSubview(part);
    const QPointer<CommentUsersTableViewController> self(this);
    m_btnAnswer->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionShowAnswerDetail();
    });
    return m_vAnswer;
}

void CommentUsersTableViewController::viewDidLoad()
{
    // requestPage calls straight into the manager, so it has to exist before anything can ask for
    // a page.
    m_userManager = std::make_unique<CommentUserManager>(answerID);
    QAPagedListController::viewDidLoad();
    tableView()->setBackgroundColor(Qt::white);
    tableView()->setAccessibilityLabel(QStringLiteral("评论的同事"));
    // The header is in place before the first request, so that its answer finds the views that
    // setupHeaderView fills.
    tableView()->setTableHeaderView(buildHeader());
    loadData();
}

void CommentUsersTableViewController::requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError)
{
    const QPointer<CommentUsersTableViewController> self(this);
    const auto toRows = rowsOfPage<CommentUserModel>(onRows, &CommentUserCellObject::objectWithUser);
    // The page is passed on to toRows even when it is empty or the controller is gone; only the
    // header's removal depends on those.
    const auto rows = [self, toRows](RequestOperation *operation, const QList<CommentUserModel::Ptr> &page) {
        // An empty page, first or further, takes the header away for good.
        if (self && page.isEmpty())
            self->removeHeader();
        toRows(operation, page);
    };
    const auto failed = failureOfPage(onError);
    if (firstPage)
        m_userManager->getUserListOnSuccess(rows, failed);
    else
        m_userManager->getMoreUserListOnSuccess(rows, failed);
}

bool CommentUsersTableViewController::hasNextPage() const
{
    // Until viewDidLoad has made the manager there is no further page.
    return m_userManager && m_userManager->hasMoreData();
}

void CommentUsersTableViewController::firstPageArrived(const QList<KWCellObjectPtr> &rows)
{
    // Title and header height are settled before the base class takes the rows.
    setupHeaderView();
    QAPagedListController::firstPageArrived(rows);
}

void CommentUsersTableViewController::removeHeader()
{
    // A second empty page finds no header and changes nothing. Only viewDidLoad installs one, so
    // it does not return.
    if (tableView()->tableHeaderView())
        tableView()->setTableHeaderView(nullptr);
}

void CommentUsersTableViewController::setupHeaderView()
{
    // Set ahead of the check below, so the count stays current even when the header views no
    // longer exist.
    setTitle(QStringLiteral("共%1人").arg(m_userManager ? m_userManager->cnt : 0));
    if (!m_vAnswer || !m_lblAnswerContent)
        return;
    const QString text = m_userManager ? m_userManager->content : QString();
    m_lblAnswerContent->setText(text);
    m_lblAnswerContent->setAccessibilityLabel(text);
    // Measured at the layout's width each time, so that a refresh never narrows it further.
    const double width = commentUsersHeaderWidth - 2 * commentUsersTextLeft;
    // The width offered is 375 - 24 = 351, and the height is large enough not to limit the text.
    const QSizeF fits = m_lblAnswerContent->sizeThatFits(QSizeF(width, 1e6));
    // A text 60 high gives a button of 65, a header and background of 70 and a line at 65; a text
    // 20 high is raised to 41. The label is only as wide as its text needs, up to 351.
    const double height = std::max(kAnswerTextMinHeight, fits.height());
    m_lblAnswerContent->setFrame(QRectF(commentUsersTextLeft, 5, std::min(fits.width(), width), height));
    ViewMetrics::setHeight(m_btnAnswer, height + 5);
    ViewMetrics::setHeight(m_vAnswerBg, height + 10);
    ViewMetrics::setHeight(m_vAnswer, height + 10);
    ViewMetrics::setTop(m_vAnswerLine, height + 5);
}

void CommentUsersTableViewController::showError(const QString &message)
{
    VXProgressHUD::showErrorWithStatus(message);
}

void CommentUsersTableViewController::actionShowAnswerDetail()
{
    openQuestionDetail(questionID, false);
}

void CommentUsersTableViewController::showUserInfoAtCell(CommentUsersTableViewCell *cell)
{
    // A cell without a row object, or a row without a user, opens nothing.
    const auto row = objectAtCell<CommentUserCellObject>(cell);
    if (row && row->user)
        IndividualCenterController::showSpace(navigationController(), QString::number(row->user->account_id));
}

View *CommentUsersTableViewController::vAnswer() const
{
    return m_vAnswer;
}

View *CommentUsersTableViewController::vAnswerBg() const
{
    return m_vAnswerBg;
}

Label *CommentUsersTableViewController::lblAnswerContent() const
{
    return m_lblAnswerContent;
}

Button *CommentUsersTableViewController::btnAnswer() const
{
    return m_btnAnswer;
}

View *CommentUsersTableViewController::vAnswerLine() const
{
    return m_vAnswerLine;
}
