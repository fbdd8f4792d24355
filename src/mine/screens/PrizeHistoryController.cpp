/*
 * Shows the prize log through the table-model kit: the model is the table's data source and the
 * actions object its delegate. loadView creates the table, viewDidLoad connects the kit objects to
 * it and requests the log, and the answer is turned into row objects in section 0.
 * m_arrPrizeHistory keeps the records in the same order as the rows.
 */
#include "mine/screens/PrizeHistoryController.h"

#include "mine/data/PrizeHistoryModel.h"
#include "mine/screens/MineParts.h"
#include "mine/screens/PrizeHistoryCellObject.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/KvTableViewActions.h"

PrizeHistoryController::PrizeHistoryController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("中奖记录"));
    setHidesBottomBarWhenPushed(true);
}

PrizeHistoryController::~PrizeHistoryController() = default;

KWMutableTableViewModel *PrizeHistoryController::model() const
{
    return m_model;
}

KvTableViewActions *PrizeHistoryController::actions() const
{
    return m_actions;
}

TableView *PrizeHistoryController::contentTableView() const
{
    return m_contentTableView;
}

void PrizeHistoryController::loadView()
{
    m_contentTableView = new TableView(QRectF(0, 0, 375, 603));
    m_contentTableView->setBackgroundColor(MineParts::tableBackground());
    // The title is set in the constructor, so it is ready to name the table here.
    m_contentTableView->setAccessibilityLabel(title());
    m_contentTableView->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    setView(m_contentTableView);
}

void PrizeHistoryController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_factory = new KvCellFactory(this);
    m_model = new KWMutableTableViewModel(m_factory, this);
    // Section 0 has to exist before the answer comes, as the callback clears and fills it by that
    // index.
    m_model->addSectionWithTitle(QString());
    m_actions = new KvTableViewActions(this, this);
    // The actions object receives the table's delegate calls, and this controller is named as the
    // delegate it forwards to.
    m_actions->forwardingTo(this);
    m_contentTableView->setDataSource(m_model);
    m_contentTableView->setDelegate(m_actions);

    // A clear mask that blocks touches until the log comes; other boxes keep theirs.
    const VXProgressHUD::MaskType previousMask = VXProgressHUD::maskType();
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show();
    VXProgressHUD::setMaskType(previousMask);
    QPointer<PrizeHistoryController> self(this);
    // No error callback: the request layer shows the failure, which takes the busy box away.
    PrizeHistoryModel::getPrizeHistoryListOnSuccess([self](RequestOperation *, const QList<PrizeHistoryModel::Ptr> &prizes) {
        // Comes before the check on self: the box belongs to no screen, so it must go away even
        // when this controller is already gone.
        VXProgressHUD::dismiss();
        if (!self || !self->m_model)
            return;
        // Every delivery is the whole log: it replaces what the previous one added.
        self->m_arrPrizeHistory.clear();
        KWMutableTableViewModelKv::removeObjsInSection(self->m_model, 0);
        QList<KWCellObjectPtr> rows;
        for (const PrizeHistoryModel::Ptr &prize : prizes) {
            // Null entries are skipped for the list and the rows alike, which keeps their indexes
            // equal: three entries with one null give two records and two rows. The record is also
            // dereferenced just below.
            if (!prize)
                continue;
            self->m_arrPrizeHistory.append(prize);
            rows.append(PrizeHistoryCellObject::objectWithPrizeHistoryModel(*prize));
        }
        // The rows go into the model in one call, and the table is reloaded only after that, so it
        // reads the finished section.
        KWMutableTableViewModelKv::addObjectsFromArray(self->m_model, rows, 0);
        self->m_contentTableView->reloadData();
    });
}
