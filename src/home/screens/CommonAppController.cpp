/*
 * Keeps a list of tile models and shows it as a grid, acting as the data source and delegate of
 * the collection view and as the delegate of each tile. The list is the source of truth: adding
 * and deleting change it first and the grid after. Edit mode is one flag here plus a state in each
 * cell, and a tile that changes its own state reports it so that the rest follow. Cells off screen
 * are not touched then; they take on the mode in cellForItem.
 */
#include "home/screens/CommonAppController.h"

#include "home/screens/AnnouncementController.h"
#include "platform/ui/Image.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/table/CollectionViewFlowLayout.h"
#include "report/screens/LearningPlanController.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/controller/StoryboardFast.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

CommonAppController::CommonAppController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("应用"));
}

// The grid may still exist at this point, so its links to this object are cut. The guarded pointer
// is null if the grid went first.
CommonAppController::~CommonAppController()
{
    if (m_collectionView) {
        m_collectionView->setDataSource(nullptr);
        m_collectionView->setDelegate(nullptr);
    }
}

// The scene is registered before it is asked for by name. The leading :: picks the global
// template, which this member of the same name would otherwise hide.
CommonAppController *CommonAppController::loadFromSB()
{
    StoryboardFast::registerScene<CommonAppController>(QStringLiteral("CommonAppController"));
    return ::loadFromSB<CommonAppController>(QStringLiteral("CommonAppController"));
}

void CommonAppController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    auto *layout = new CollectionViewFlowLayout(this);
    // At a width of 375 four tiles fit in a row: 4 × 80 plus 3 gaps of 10 is 350, and the insets
    // leave 375 - 24 = 351.
    layout->setItemSize(QSizeF(80, 90));
    layout->setMinimumInteritemSpacing(10);
    layout->setMinimumLineSpacing(10);
    layout->setSectionInset(QMarginsF(12, 12, 12, 12));
    m_collectionView = new CollectionView(root->bounds(), layout);
    m_collectionView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_collectionView->setBackgroundColor(Qt::white);
    m_collectionView->setAccessibilityLabel(title());
    // Must be registered before the data source is set, since cellForItem dequeues by this
    // identifier.
    m_collectionView->registerNib([]() -> CollectionViewCell * { return new CommonModuleCell; },
                                  CommonModuleCell::kReuseIdentifier);
    root->addSubview(m_collectionView);
    setView(root);
}

void CommonAppController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Filled before the data source is connected below, so the grid finds the tiles at its first
    // query.
    loadDemoData();
    m_isEditMode = false;
    QPointer<CommonAppController> self(this);
    auto *tap = new TapGestureRecognizer(this, [self](GestureRecognizer *) {
        if (self)
            self->actionTap();
    });
    tap->setNumberOfTapsRequired(1);
    tap->setNumberOfTouchesRequired(1);
    m_collectionView->addGestureRecognizer(tap);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

// Replaces the whole list and does not reload the grid, so a caller that uses it while the grid
// shows has to reload it.
void CommonAppController::loadDemoData()
{
    m_isEditMode = false;
    m_arrayModules = {
        CommonAppModel::tile(QStringLiteral("消息公告"), QStringLiteral("main_notice"),
                             [] {
                                 // The screen is built when the block is called, so each opening
                                 // gets a new one.
                                 AnnouncementController *notices = AnnouncementController::loadFromSB();
                                 ViewControllerAutoBackBarItem::enableAutoBack(notices);
                                 notices->setHidesBottomBarWhenPushed(true);
                                 return static_cast<ViewController *>(embedInNavi(notices));
                             }),
        CommonAppModel::tile(QStringLiteral("学习提醒"), QStringLiteral("app_icon_study_plan"),
                             [] { return static_cast<ViewController *>(embedInNavi(LearningPlanController::loadFromSB())); }),
        CommonAppModel::tile(QStringLiteral("课程学习"), QStringLiteral("app_courses")),
        CommonAppModel::tile(QStringLiteral("问答社区"), QStringLiteral("app_qa_n")),
    };
}

// Needs a loaded view, as the visible cells are reached through the grid.
void CommonAppController::setIsEditMode(bool editing)
{
    m_isEditMode = editing;
    if (editing)
        editCells();
    else
        disableCells();
}

void CommonAppController::editCells()
{
    for (CollectionViewCell *cell : m_collectionView->visibleCells()) {
        // Tiles already in edit mode are passed over, because enableEdit would restart their
        // wiggle.
        if (auto *tile = qobject_cast<CommonModuleCell *>(cell); tile && !tile->isEditMode())
            tile->enableEdit();
    }
}

void CommonAppController::disableCells()
{
    for (CollectionViewCell *cell : m_collectionView->visibleCells()) {
        if (auto *tile = qobject_cast<CommonModuleCell *>(cell))
            tile->disableEdit();
    }
}

void CommonAppController::addModuleCell(const IndexPath &indexPath)
{
    // The upper bound is the size itself, which means appending. With 4 tiles, row 9 becomes 4 and
    // row -1 becomes 0.
    const int row = std::clamp(indexPath.row, 0, int(m_arrayModules.size()));
    m_arrayModules.insert(row, CommonAppModel::tile(QStringLiteral("添加功能: %1").arg(row), QStringLiteral("app_study_circle")));
    // The model is already in the list here; the grid counts its items through numberOfItems, and
    // the two must agree.
    m_collectionView->insertItems({IndexPath::forItem(row, 0)});
    m_collectionView->scrollToItem(IndexPath::forItem(row, 0), CollectionView::ScrollPosition::Left, true);
}

// The row is looked up from the cell at the time of the call, as earlier deletions may have moved
// it. A cell the grid does not know changes nothing.
void CommonAppController::deleteModuleCell(CommonModuleCell *cell)
{
    const std::optional<IndexPath> path = m_collectionView->indexPathForCell(cell);
    if (!path || path->row < 0 || path->row >= m_arrayModules.size())
        return;
    m_arrayModules.removeAt(path->row);
    m_collectionView->reloadData();
    // The tiles left keep wiggling: edit mode stays on.
    if (m_isEditMode)
        editCells();
}

int CommonAppController::numberOfItems(CollectionView *, int)
{
    return int(m_arrayModules.size());
}

CollectionViewCell *CommonAppController::cellForItem(CollectionView *collectionView, const IndexPath &indexPath)
{
    auto *cell = qobject_cast<CommonModuleCell *>(collectionView->dequeueReusableCell(CommonModuleCell::kReuseIdentifier, indexPath));
    // A row out of range gives a null model, and the cell is then returned without being filled.
    const CommonAppModel::Ptr module = m_arrayModules.value(indexPath.row);
    if (!cell || !module)
        return cell;
    cell->lblModuleTitle()->setText(module->title);
    cell->vModuleIcon()->setImage(Image::named(module->icon));
    cell->setAccessibilityLabel(module->title);
    cell->setDelegate(this);
    // A recycled cell comes back with edit mode off, so a tile scrolled into view during editing
    // is switched on here.
    if (m_isEditMode && !cell->isEditMode())
        cell->enableEdit();
    return cell;
}

void CommonAppController::didSelectItem(CollectionView *, const IndexPath &indexPath)
{
    const CommonAppModel::Ptr module = m_arrayModules.value(indexPath.row);
    if (module)
        m_delegate.tell(&Delegate::didSelectItem, this, module, indexPath);
}

// Brings the other visible tiles into the state one tile reports; 1 turns editing on and other
// values turn it off.
void CommonAppController::moduleCellChangeState(CommonModuleCell *, int state)
{
    setIsEditMode(state == 1);
}

void CommonAppController::moduleCellDoDelete(CommonModuleCell *cell)
{
    deleteModuleCell(cell);
}
