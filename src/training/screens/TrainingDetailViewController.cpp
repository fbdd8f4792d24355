/*
 * Loads one training record and turns it into table rows, then handles what the user does on them.
 * easy_loadData() fetches the record into m_detailModel, embedToMyTrainingCellObj() picks the rows
 * from its status and connects the cells' blocks to this screen, and the table is reloaded. The
 * rows share that one record, so a sign-up or cancellation changes it in place and only refills
 * the cells. Other screens are pushed with the record's id, and a notification that an evaluation
 * was submitted triggers a new load. Callbacks hold the screen through a QPointer, since it may be
 * gone when they run.
 */
#include "training/screens/TrainingDetailViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/UrlOpener.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/foundation/StringContent.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/data/ApplyTrainingModel.h"
#include "training/data/TrainingManager.h"
#include "training/data/TrainingNotifications.h"
#include "training/screens/StudentListViewController.h"
#include "training/screens/TrainingDetailApplyCell.h"
#include "training/screens/TrainingDetailAssignCell.h"
#include "training/screens/TrainingDetailCellObj.h"
#include "training/screens/TrainingDetailContactsCell.h"
#include "training/screens/TrainingDetailDescCell.h"
#include "training/screens/TrainingDetailSignInCell.h"
#include "training/screens/TrainingDetailStudentCell.h"
#include "training/screens/TrainingEvaluateViewController.h"
#include "training/screens/TrainingRankViewController.h"
#include "training/screens/TrainingSignHistoryController.h"

#include <QUrl>

TrainingDetailViewController::TrainingDetailViewController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
}

TrainingDetailViewController::~TrainingDetailViewController()
{
    // Ends the observation started in viewDidLoad(), whose handler captures this directly and must
    // not run after destruction.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

// The cell classes and the row actions are set up before the load at the end, because the reload
// that follows an answer needs them.
void TrainingDetailViewController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    setTitle(training_name);
    TableView *table = tableView();
    table->setBackgroundColor(QColor(235, 235, 241));
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setAccessibilityLabel(training_name);
    // The rows' cells, as the table hands them out and measures them on their prototypes.
    TableViewHelper::registerNibForClass<TrainingDetailApplyCell>(table);
    TableViewHelper::registerNibForClass<TrainingDetailAssignCell>(table);
    TableViewHelper::registerNibForClass<TrainingDetailSignInCell>(table);
    TableViewHelper::registerNibForClass<TrainingDetailDescCell>(table);
    TableViewHelper::registerNibForClass<TrainingDetailContactsCell>(table);
    TableViewHelper::registerNibForClass<TrainingDetailStudentCell>(table);
    // Every row is as high as its measured content.
    setActions(new KvTableViewActions(this));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // Posted by the evaluation screen after a successful submission.
    NotificationCenter::defaultCenter()->observe(this, QZNotiTrainingEvaluate,
                                                 [this](const Notification &) { handlTrainingEvaluate(); });
    easy_loadData();
}

// Created on first use and then reused by later loads. The QPointer turns null if the item is
// destroyed, and the next call then makes a new one.
BarButtonItem *TrainingDetailViewController::btnHistory()
{
    if (!m_btnHistory) {
        QPointer<TrainingDetailViewController> self(this);
        m_btnHistory = new BarButtonItem(QStringLiteral("签到记录"), BarButtonItem::Style::Plain, this,
                                         [self](BarButtonItem *) {
                                             if (self)
                                                 self->actionHistory();
                                         },
                                         this);
    }
    return m_btnHistory;
}

// Takes a generation number that both callbacks compare, so an answer to an overtaken load leaves
// the rows alone. The progress display is dismissed before any of these checks, because it has to
// go away even when the screen has been closed.
void TrainingDetailViewController::easy_loadData()
{
    const quint64 generation = beginFirstPageLoad();
    VXProgressHUD::show();
    QPointer<TrainingDetailViewController> self(this);
    TrainingManager::shareInstance()->fetchTrainingDetail(
        training_id, type,
        [self, generation](RequestOperation *, const TrainingDetailModel::Ptr &model) {
            VXProgressHUD::dismiss();
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded() || !model)
                return;
            self->m_detailModel = model;
            // Decided anew with each record: a class without a sign-in point clears the button
            // that an earlier load may have set.
            self->navigationItem()->setRightBarButtonItem(model->has_sign_point ? self->btnHistory() : nullptr);
            // The old rows and sections go first and one untitled section is added to hold the new
            // rows; without the removal a refresh would append a second set.
            KWMutableTableViewModelKv::removeAllObjs(self->model());
            self->model()->addSectionWithTitle(QString());
            self->model()->addObjectsFromArray(self->embedToMyTrainingCellObj());
            TableView *table = self->tableView();
            ScrollViewRefresh::headerEndRefreshing(table);
            ScrollViewRefresh::setFooterHidden(table, true);
            table->reloadData();
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::dismiss();
            // A failed load keeps the rows already shown and only ends the pull-down refresh. The
            // error message is displayed whether or not the screen still exists.
            if (self && self->isCurrentLoad(generation) && self->isViewLoaded())
                ScrollViewRefresh::headerEndRefreshing(self->tableView());
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

bool TrainingDetailViewController::hasContacts(const TrainingDetailModel &model)
{
    return !StringContent::isEmpty(model.principal);
}

KWCellObjectPtr TrainingDetailViewController::registerApplyCell()
{
    return TrainingDetailCellObj::objectWithTrainingDetailApply(m_detailModel);
}

// Returns the rows in display order: at most one status row, the description, the contact person
// if there is one, and the participants. Without a record the list is empty and no cell blocks are
// registered.
QList<KWCellObjectPtr> TrainingDetailViewController::embedToMyTrainingCellObj()
{
    QList<KWCellObjectPtr> rows;
    if (!m_detailModel)
        return rows;
    // A reference to the shared record, so the status changed below is also what the cells and
    // actionApply() read afterwards.
    TrainingDetailModel &model = *m_detailModel;
    // An assigned class has no sign-up: it waits for its training.
    if (model.assign_type == 0 && model.training_status == 2)
        model.training_status = 4;
    // Statuses 1 to 3 give the sign-up row, and 6 and 7 the status row. Status 4 depends on
    // assign_type: 0 gives the status row, other values the sign-up row. For example, assign_type
    // 0 with status 2 has just become 4 and so gets the status row.
    switch (model.training_status) {
    case 1:
    case 2:
    case 3:
        rows.append(registerApplyCell());
        break;
    case 4:
        rows.append(model.assign_type == 0 ? TrainingDetailCellObj::objectWithTrainingDetailAssign(m_detailModel)
                                           : registerApplyCell());
        break;
    case 5:
        // The sign-in row needs both a sign-in point and a signed-up user; if either is lacking,
        // the status row takes its place.
        rows.append(model.has_sign_point && model.is_apply
                        ? TrainingDetailCellObj::objectWithTrainingDetailSignIn(m_detailModel)
                        : TrainingDetailCellObj::objectWithTrainingDetailAssign(m_detailModel));
        break;
    case 6:
    case 7:
        rows.append(TrainingDetailCellObj::objectWithTrainingDetailAssign(m_detailModel));
        break;
    // An unknown status adds no first row, so the list then starts with the description.
    default:
        break;
    }
    rows.append(TrainingDetailCellObj::objectWithTrainingDetailDesc(m_detailModel));
    if (hasContacts(model))
        rows.append(TrainingDetailCellObj::objectWithTrainingDetailContacts(m_detailModel));
    rows.append(TrainingDetailCellObj::objectWithTrainingDetailStudent(m_detailModel));

    QPointer<TrainingDetailViewController> self(this);
    // One row object class serves several cell types, so the actual cell type decides which blocks
    // are set. The blocks capture only the guarded pointer, as a cell may still hold them once the
    // screen is gone. The sign-in and description cells match no branch and get none.
    cellFactory()->registObjClass<TrainingDetailCellObj>([self](TableViewCell *cell, KWCellObject *) {
        if (auto *students = qobject_cast<TrainingDetailStudentCell *>(cell)) {
            students->moreStudentBlock = [self] {
                if (self)
                    self->showStudents();
            };
        } else if (auto *contacts = qobject_cast<TrainingDetailContactsCell *>(cell)) {
            contacts->telBlock = [self] {
                if (self)
                    self->callContact();
            };
        } else if (auto *apply = qobject_cast<TrainingDetailApplyCell *>(cell)) {
            apply->applyBlock = [self] {
                if (self)
                    self->actionApply();
            };
        } else if (auto *status = qobject_cast<TrainingDetailAssignCell *>(cell)) {
            status->commentBlock = [self] {
                if (self)
                    self->showEvaluate();
            };
            status->selRankBlock = [self] {
                if (self)
                    self->showRank();
            };
        }
    });
    return rows;
}

void TrainingDetailViewController::actionApply()
{
    // m_applying blocks a second request while one is running. Both callbacks clear it, so the
    // button works again after a failure too.
    if (!m_detailModel || m_applying)
        return;
    // Status 1 means that sign-up has not opened: the user gets a message and no request is sent.
    if (m_detailModel->training_status == 1) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("报名还未开始"));
        return;
    }
    m_applying = true;
    VXProgressHUD::show();
    QPointer<TrainingDetailViewController> self(this);
    auto onSucc = [self](RequestOperation *, const std::shared_ptr<ApplyTrainingModel> &answer) {
        VXProgressHUD::dismiss();
        if (!self)
            return;
        self->m_applying = false;
        self->handleApplyResult(answer);
    };
    auto onError = [self](RequestOperation *, const ErrorInfoPtr &error) {
        if (self)
            self->m_applying = false;
        VXProgressHUD::dismiss();
        VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
    };
    const auto manager = TrainingManager::shareInstance();
    // The same button does both, and the record's current state chooses: a signed-up user cancels,
    // anyone else signs up.
    if (m_detailModel->is_apply)
        manager->cancleApplyTraining(training_id, onSucc, onError);
    else
        manager->applyTraining(training_id, onSucc, onError);
}

// Applies the service's answer to the record in hand. A refused request shows its message and
// leaves the record unchanged; a missing answer or record is ignored.
void TrainingDetailViewController::handleApplyResult(const std::shared_ptr<ApplyTrainingModel> &answer)
{
    if (!answer || !m_detailModel)
        return;
    if (!answer->succeeded()) {
        VXProgressHUD::showErrorNowWithStatus(answer->message);
        return;
    }
    VXProgressHUD::showSuccessWithStatus(answer->message);
    TrainingDetailModel &model = *m_detailModel;
    // The answer is taken to confirm the action just requested, so the flag is flipped. Count and
    // participants come from the answer, with a negative count raised to 0.
    model.is_apply = !model.is_apply;
    model.apply_count = std::max<qint64>(0, answer->count);
    model.apply_students = answer->apply_students;
    // The first row and the participants row show the change; the rows are refilled from
    // the record in hand, without asking the service again.
    if (isViewLoaded() && tableView()->numberOfRows(0) > 0)
        tableView()->reloadData();
    // Posted last, when the record already holds the new state, and only after a successful
    // answer.
    NotificationCenter::defaultCenter()->post(QZNotiTrainingApply);
}

// Needs a loaded record for the id and a navigation controller to push on; without either, nothing
// happens. The other methods that open a screen follow the same rule.
void TrainingDetailViewController::actionHistory()
{
    if (!m_detailModel || !navigationController())
        return;
    auto *history = TrainingSignHistoryController::loadFromSB();
    history->trainingId = m_detailModel->training_id;
    navigationController()->pushViewController(history, true);
}

void TrainingDetailViewController::showStudents()
{
    if (!m_detailModel || !navigationController())
        return;
    auto *students = StudentListViewController::loadFromSB();
    students->training_id = QString::number(m_detailModel->training_id);
    navigationController()->pushViewController(students, true);
}

void TrainingDetailViewController::showEvaluate()
{
    if (!m_detailModel || !navigationController())
        return;
    auto *evaluate = TrainingEvaluateViewController::loadFromSB();
    evaluate->training_id = QString::number(m_detailModel->training_id);
    navigationController()->pushViewController(evaluate, true);
}

void TrainingDetailViewController::showRank()
{
    if (!m_detailModel || !navigationController())
        return;
    auto *rank = TrainingRankViewController::loadFromSB();
    rank->training_id = QString::number(m_detailModel->training_id);
    navigationController()->pushViewController(rank, true);
}

// Keeps the characters in their order and drops the rest: "010-1234 (5)" becomes "tel:01012345".
// Text without a usable character gives an empty, invalid URL, which callContact() does not open.
QUrl TrainingDetailViewController::telURL(const QString &phone)
{
    QString dialled;
    for (const QChar c : phone) {
        // isDigit() also accepts digits of other scripts, so the bound of 128 limits the match to
        // ASCII 0 to 9.
        if ((c.isDigit() && c.unicode() < 128) || c == QLatin1Char('+') || c == QLatin1Char('*') || c == QLatin1Char('#'))
            dialled.append(c);
    }
    if (dialled.isEmpty())
        return {};
    // The number is the address's path: as a host name it could not hold "+", "*" or "#".
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(dialled);
    return url;
}

void TrainingDetailViewController::callContact()
{
    if (!m_detailModel)
        return;
    const QUrl url = telURL(m_detailModel->principal_phone);
    if (url.isValid())
        UrlOpener::openURL(url);
}

// Reloads the detail after an evaluation. It first starts the header's refresh, and calls the load
// directly only when the header is not refreshing afterwards, so the record is fetched in that
// case as well.
void TrainingDetailViewController::handlTrainingEvaluate()
{
    if (!isViewLoaded())
        return;
    ScrollViewRefresh::headerBeginRefreshing(tableView());
    if (!ScrollViewRefresh::isHeaderRefreshing(tableView()))
        easy_loadData();
}
