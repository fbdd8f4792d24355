/*
 * Presents the level table as a paged list with fixed column captions on top. viewDidLoad
 * registers the cell and installs the captions before handing over to the base class. The base
 * class's hooks are answered here: fetchPage and hasMoreData go to the shared LevelManager, and
 * fillCell passes a record to its row.
 */
#include "mine/screens/LevelInstructionViewController.h"

#include "mine/data/LevelManager.h"
#include "mine/data/ListPaging.h"
#include "mine/screens/LevelInstructionCell.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewHelper.h"

LevelInstructionViewController::LevelInstructionViewController(QObject *parent)
    : PagedListController(parent)
{
    setTitle(QStringLiteral("等级说明"));
}

LevelInstructionViewController::~LevelInstructionViewController() = default;

void LevelInstructionViewController::viewDidLoad()
{
    TableView *table = tableView();
    table->registerNib(TableView::nibOfClass<LevelInstructionCell>(), cellIdentifier());
    // The columns' captions.
    auto *captions = new View(QRectF(0, 0, 375, 36));
    captions->setBackgroundColor(MineParts::tableBackground());
    captions->setAutoresizingMask(View::FlexibleWidth);
    // The captions take their x and width from the cell's own columns, so they stay in line with
    // the rows when a column changes. Their height is 36 rather than the row's 44.
    const QList<std::pair<QRectF, QString>> columns{
        {LevelInstructionCell::levelColumn(), QStringLiteral("等级")},
        {LevelInstructionCell::upgradeNeedColumn(), QStringLiteral("升级所需经验")},
        {LevelInstructionCell::expSumColumn(), QStringLiteral("经验范围")}};
    for (const auto &[frame, text] : columns) {
        Label *caption = MineParts::label(QRectF(frame.x(), 0, frame.width(), 36), 13, QColor(0x99, 0x99, 0x99));
        caption->setTextAlignment(Qt::AlignCenter);
        caption->setText(text);
        captions->addSubview(caption);
    }
    table->setTableHeaderView(captions);
    PagedListController::viewDidLoad();
}

void LevelInstructionViewController::fetchPage(bool firstPage, Rows onRows, BaseRequestInfo::ErrorBlock onError)
{
    // The manager delivers a list of LevelInstructionModel pointers while onRows takes the general
    // ModelList, so the list is converted element by element. onRows is captured by value because
    // the lambda may outlive this call.
    auto rows = [onRows](RequestOperation *, const QList<LevelInstructionModel::Ptr> &levels) {
        onRows(ModelList(levels.cbegin(), levels.cend()));
    };
    LevelManager *manager = LevelManager::shareInstance();
    if (firstPage)
        manager->fetchLevelInstructionOnSuccess(rows, std::move(onError));
    else
        manager->fetchMoreLevelInstructionOnSuccess(rows, std::move(onError));
}

bool LevelInstructionViewController::hasMoreData() const
{
    // The paging state belongs to the shared manager, not to this controller, so the answer
    // reflects the manager's latest instruction paging.
    return LevelManager::shareInstance()->instructionPaging().hasMoreData;
}

QString LevelInstructionViewController::cellIdentifier() const
{
    return QStringLiteral("LevelInstructionCell");
}

double LevelInstructionViewController::rowHeight() const
{
    return LevelInstructionCell::rowHeight;
}

void LevelInstructionViewController::fillCell(TableViewCell *cell, const ModelPtr &row)
{
    auto *levelRow = qobject_cast<LevelInstructionCell *>(cell);
    const auto level = std::dynamic_pointer_cast<LevelInstructionModel>(row);
    // Both casts give null on a type that does not match, and the row is then left as it was.
    if (levelRow && level)
        levelRow->setModel(*level);
}

void LevelInstructionViewController::showEmptyHint(TableView *tableView)
{
    TableViewHelper::showIfNoDataWithImage(tableView, Image::named(QStringLiteral("icon_no_content")),
                                           QStringLiteral("暂时没有内容"));
}
