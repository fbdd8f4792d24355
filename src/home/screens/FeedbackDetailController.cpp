/*
 * Shows one feedback as a table of two rows that share a single model object. loadView makes the
 * table the controller's whole view; viewDidLoad then fills the model, registers the cell classes
 * and connects data source and delegate before it reloads. The rows are built in viewDidLoad
 * alone, so a feedback set later does not reach the table.
 */
#include "home/screens/FeedbackDetailController.h"

#include "home/data/FeedbackModel.h"
#include "home/screens/FeedbackCell.h"
#include "home/screens/FeedbackCellObject.h"
#include "home/screens/FeedbackDetailCell.h"
#include "home/screens/FeedbackDetailCellObject.h"
#include "home/screens/PersonalParts.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"

FeedbackDetailController::FeedbackDetailController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("反馈详情"));
    setHidesBottomBarWhenPushed(true);
}

FeedbackDetailController::~FeedbackDetailController() = default;

KWMutableTableViewModel *FeedbackDetailController::model() const
{
    return m_model;
}

TableView *FeedbackDetailController::tableView() const
{
    return m_tableView;
}

void FeedbackDetailController::loadView()
{
    m_tableView = new TableView(QRectF(0, 0, 375, 603));
    m_tableView->setBackgroundColor(PersonalParts::tableBackground());
    // The title is set in the constructor, so it is already there when the view is made.
    m_tableView->setAccessibilityLabel(title());
    m_tableView->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    setView(m_tableView);
}

void FeedbackDetailController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_factory = new KvCellFactory(this);
    m_model = new KWMutableTableViewModel(m_factory, this);
    // Creates section 0, which the rows below are added to.
    m_model->addSectionWithTitle(QString());
    // The reply row stands also while there is no reply.
    if (m_feedback) {
        // The order of these two calls is the order on screen: what was sent, then the reply.
        // Without a feedback the section stays empty.
        m_model->addObject(FeedbackCellObject::objectWithFeedback(m_feedback), 0);
        m_model->addObject(FeedbackDetailCellObject::objectWithFeedback(m_feedback), 0);
    }
    // The rows measure themselves on a cell of their class.
    TableViewHelper::registerNibForClass<FeedbackCell>(m_tableView);
    TableViewHelper::registerNibForClass<FeedbackDetailCell>(m_tableView);
    m_actions = new KvTableViewActions(this, this);
    m_tableView->setDataSource(m_model);
    m_tableView->setDelegate(m_actions);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // Last, once the rows, the cell classes, the data source and the delegate are all in place.
    m_tableView->reloadData();
}
