/*
 * Lists either the user's own classes or the open ones, as the type in the server list decides.
 * The first load and the sign-up notification both go through handlTrainingApply, which refreshes
 * the header or calls easy_loadData. The reply fills the model with one of two kinds of row object
 * and stores the type in m_listType, from which viewForHeader later picks the header view. The
 * manager is a shared instance, so its page and type are set again before each fetch.
 */
#include "training/screens/MyTrainingViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWActions.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewActions.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/data/TrainingListModel.h"
#include "training/data/TrainingManager.h"
#include "training/data/TrainingNotifications.h"
#include "training/screens/MoreTipsView.h"
#include "training/screens/MoreTrainingCell.h"
#include "training/screens/MoreTrainingCellObj.h"
#include "training/screens/MoreTrainingViewController.h"
#include "training/screens/MyTrainingCell.h"
#include "training/screens/MyTrainingCellObj.h"
#include "training/screens/NoTipsView.h"
#include "training/screens/TrainingDetailViewController.h"

MyTrainingViewController::MyTrainingViewController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
}

// The notification closure holds a plain this pointer, so the observer must be removed here. The
// header views are held by QPointer: one that was already destroyed elsewhere reads as null, and
// deleting null does nothing.
MyTrainingViewController::~MyTrainingViewController()
{
    NotificationCenter::defaultCenter()->removeObserver(this);
    delete m_moreTipsView;
    delete m_noTipsView;
}

MyTrainingViewController *MyTrainingViewController::loadFromSB()
{
    auto *screen = new MyTrainingViewController;
    screen->setTitle(QStringLiteral("培训班"));
    return screen;
}

std::shared_ptr<TrainingManager> MyTrainingViewController::trainingManager() const
{
    return TrainingManager::shareInstance();
}

// Builds the header on first use and returns the same view afterwards. If the view is destroyed in
// between, the QPointer reads null and the next call makes a new one, with its block set again.
MoreTipsView *MyTrainingViewController::moreTipsView()
{
    if (!m_moreTipsView) {
        m_moreTipsView = MoreTipsView::viewFromDefaultXib();
        QPointer<MyTrainingViewController> self(this);
        m_moreTipsView->moreTipsBlock = [self] {
            if (self && self->navigationController())
                self->navigationController()->pushViewController(new MoreTrainingViewController, true);
        };
    }
    return m_moreTipsView;
}

NoTipsView *MyTrainingViewController::noTipsView()
{
    if (!m_noTipsView)
        m_noTipsView = NoTipsView::viewFromDefaultXib();
    return m_noTipsView;
}

void MyTrainingViewController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setBackgroundColor(QColor(235, 235, 241));
    table->setAccessibilityLabel(title());
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    NotificationCenter::defaultCenter()->observe(this, QZNotiTrainingApply,
                                                 [this](const Notification &) { handlTrainingApply(); });
    // Own classes carry a detail button that does nothing; rows are not highlighted.
    actions()->attachToClass<MyTrainingCellObj>().detailAction = [](KWCellObject *, QObject *, const IndexPath &) {
        return true;
    };
    // The first load takes the same path as a reload after a sign-up.
    handlTrainingApply();
}

// Reloads the list after a sign-up, or does nothing before the view is loaded. The direct call to
// easy_loadData covers the case where the header does not report that it is refreshing; when it
// does, the call is skipped so that the list is not asked for twice.
void MyTrainingViewController::handlTrainingApply()
{
    if (!isViewLoaded())
        return;
    ScrollViewRefresh::headerBeginRefreshing(tableView());
    if (!ScrollViewRefresh::isHeaderRefreshing(tableView()))
        easy_loadData();
}

// Keeps the order of the list and skips null entries, so there may be fewer rows than entries.
QList<KWCellObjectPtr> MyTrainingViewController::embedToMyTrainingCellObj(const QList<TrainingModel::Ptr> &rows)
{
    QList<KWCellObjectPtr> objects;
    for (const TrainingModel::Ptr &training : rows)
        if (training)
            objects.append(MyTrainingCellObj::objectWithTraining(training));
    return objects;
}

QList<KWCellObjectPtr> MyTrainingViewController::embedToMoreTrainingCellObj(const QList<TrainingModel::Ptr> &rows)
{
    QList<KWCellObjectPtr> objects;
    for (const TrainingModel::Ptr &training : rows)
        if (training)
            objects.append(MoreTrainingCellObj::objectWithTraining(training));
    return objects;
}

void MyTrainingViewController::easy_loadData()
{
    const auto trainings = trainingManager();
    // Always the first page of the list: a page left by another screen would show alone.
    trainings->myPage = 1;
    trainings->type = 0;
    const quint64 generation = beginFirstPageLoad();
    QPointer<MyTrainingViewController> self(this);
    trainings->fetchMyTrainingList(
        [self, generation](RequestOperation *, const std::shared_ptr<TrainingListModel> &list) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            KWMutableTableViewModelKv::removeAllObjs(self->model());
            // The section is added whatever the type, so an empty list still has one for its
            // header.
            self->model()->addSectionWithTitle(QString());
            // Must be set before reloadData below, because viewForHeader reads it to choose the
            // header.
            self->m_listType = list->type;
            TableView *table = self->tableView();
            // The cell class is registered before the table reloads with rows that need it. A type
            // other than 1 or 2 adds no rows.
            if (list->type == 2) {
                TableViewHelper::registerNibForClass<MoreTrainingCell>(table);
                self->model()->addObjectsFromArray(self->embedToMoreTrainingCellObj(list->training_list));
            } else if (list->type == 1) {
                TableViewHelper::registerNibForClass<MyTrainingCell>(table);
                self->model()->addObjectsFromArray(self->embedToMyTrainingCellObj(list->training_list));
            }
            ScrollViewRefresh::headerEndRefreshing(table);
            ScrollViewRefresh::setFooterHidden(table, !self->trainingManager()->hasMoreData);
            table->reloadData();
            TableViewHelper::showIfNoDataWithImage(table, Image::named(QStringLiteral("icon_no_content")),
                                                   QStringLiteral("暂时没有内容"));
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            // After a failure the model and m_listType are left as they were, so the last rows
            // stay under their matching header.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            if (self && self->isCurrentLoad(generation) && self->isViewLoaded())
                ScrollViewRefresh::headerEndRefreshing(self->tableView());
        });
}

// The height is the same for every list type and equals the default height of NoTipsView.
std::optional<double> MyTrainingViewController::heightForHeader(TableView *, int)
{
    return 40;
}

// Before the first reply m_listType is 0, so there is no header view yet.
View *MyTrainingViewController::viewForHeader(TableView *, int)
{
    if (m_listType == 1)
        return moreTipsView();
    if (m_listType == 2)
        return noTipsView();
    return nullptr;
}

// Opens own and open classes alike; detail->type is not set here and keeps its default.
void MyTrainingViewController::openDetail(const TrainingModel::Ptr &training)
{
    if (!training || !navigationController())
        return;
    auto *detail = TrainingDetailViewController::loadFromSB();
    detail->training_id = QString::number(training->training_id);
    detail->training_name = training->training_name;
    navigationController()->pushViewController(detail, true);
}

// The row object's class tells an own class from an open one; any other object casts to null twice
// and the tap only deselects.
void MyTrainingViewController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    KWCellObject *object = model()->objectAtIndexPath(indexPath);
    if (auto *own = qobject_cast<MyTrainingCellObj *>(object))
        openDetail(own->model());
    else if (auto *open = qobject_cast<MoreTrainingCellObj *>(object))
        openDetail(open->model());
}
