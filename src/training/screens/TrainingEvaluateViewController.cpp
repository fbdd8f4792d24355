/*
 * Collects star ratings and a written comment for one training and submits them. The screen sets
 * up its table, footer and submit button first, then loads the rating template and makes one row
 * per item. A touched star level is written into that row's dimension record, and the list in
 * m_arrDimensions goes out with the comment. After a successful submission a notification is
 * posted and the screen closes; after a failure the button is enabled again for another try.
 */
#include "training/screens/TrainingEvaluateViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "course/data/records/DimensionItemModel.h"
#include "coursescreens/screens/EvaluateTemplateStarCellObj.h"
#include "coursescreens/screens/TrainingEvaluateTemplateStarCell.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextView.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/data/TrainingEvaluateManager.h"
#include "training/data/TrainingEvaluateTemplateModel.h"
#include "training/data/TrainingNotifications.h"

#include <QCoreApplication>

TrainingEvaluateViewController::TrainingEvaluateViewController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
    setHidesBottomBarWhenPushed(true);
}

TrainingEvaluateViewController::~TrainingEvaluateViewController() = default;

// The screen has one fixed set of rows, so refreshing and paging are off. Automatic loading is off
// as well, because viewDidLoad() starts the load itself after setupUI().
void TrainingEvaluateViewController::setupParams()
{
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

void TrainingEvaluateViewController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    QPointer<TrainingEvaluateViewController> self(this);
    // Runs for a cell together with its row object and points the cell's delegate at this screen.
    // The cast skips cells of other types.
    cellFactory()->registObjClass<EvaluateTemplateStarCellObj>([self](TableViewCell *cell, KWCellObject *) {
        auto *star = qobject_cast<TrainingEvaluateTemplateStarCell *>(cell);
        if (!self || !star)
            return;
        // The screen is passed as the delegate's owner, and the handler checks its guarded pointer
        // again before using it.
        star->setDelegate(self, TrainingEvaluateTemplateStarCellDelegate{
                                    .evaluateTemplateStarCell =
                                        [self](TrainingEvaluateTemplateStarCell *touched, float level) {
                                            if (self)
                                                self->evaluateTemplateStarCell(touched, level);
                                        },
                                });
    });
}

void TrainingEvaluateViewController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // The table and its footer have to exist before loadData(), whose answer fills that table.
    setupUI();
    loadData();
}

void TrainingEvaluateViewController::setupUI()
{
    m_arrDimensions.clear();
    setTitle(QStringLiteral("评价"));
    TableView *table = tableView();
    table->setEstimatedRowHeight(0);
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setAccessibilityLabel(title());
    TableViewHelper::registerNibForClass<TrainingEvaluateTemplateStarCell>(table);
    // Falls back to 375 while the table has no width yet. The flexible-width masks of the line and
    // the comment box let them follow a later resize.
    const double width = table->bounds().width() > 0 ? table->bounds().width() : 375;

    // The comment box starts at 22, so the extra 40 points leave 22 above it and 18 below.
    auto *footer = new View(QRectF(0, 0, width, kCommentHeight + 40));
    m_vLine = new View(QRectF(15, 10, width - 30, 1));
    m_vLine->setAutoresizingMask(View::FlexibleWidth);
    m_vLine->setBackgroundPattern(Image::named(QStringLiteral("dot_line")));
    footer->addSubview(m_vLine);
    m_txwComment = new TextView(QRectF(15, 22, width - 30, kCommentHeight));
    m_txwComment->setAutoresizingMask(View::FlexibleWidth);
    m_txwComment->setFont(Font::systemFont(15));
    m_txwComment->setPlaceholder(QStringLiteral("输入评价内容"));
    m_txwComment->setBorderWidth(1);
    m_txwComment->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#dddddd")));
    m_txwComment->setAccessibilityLabel(QStringLiteral("输入评价内容"));
    QPointer<TrainingEvaluateViewController> self(this);
    TextView::Delegate commentDelegate;
    commentDelegate.didBeginEditing = [self](TextView *) {
        if (self)
            self->textViewDidBeginEditing();
    };
    m_txwComment->setDelegate(this, commentDelegate);
    footer->addSubview(m_txwComment);
    table->setTableFooterView(footer);

    m_submitItem = new BarButtonItem(QStringLiteral("提交"), BarButtonItem::Style::Plain, this,
                                     [self](BarButtonItem *) {
                                         if (self)
                                             self->actionSubmit();
                                     },
                                     this);
    navigationItem()->setRightBarButtonItem(m_submitItem);

    auto *tap = new TapGestureRecognizer(this, [self](GestureRecognizer *) {
        if (self)
            self->hideKeyboard();
    });
    // The tap only hides the keyboard; the touch must still reach the views under it, or the stars
    // could not be rated.
    tap->setCancelsTouchesInView(false);
    table->addGestureRecognizer(tap);
}

// A failed fetch only shows its message and adds no rows. A success without an answer goes on with
// an empty list.
void TrainingEvaluateViewController::loadData()
{
    VXProgressHUD::show();
    QPointer<TrainingEvaluateViewController> self(this);
    TrainingEvaluateManager::shareInstance()->fetchTrainingEvaluateTemplate(
        training_id,
        [self](RequestOperation *, const std::shared_ptr<TrainingEvaluateTemplateModel> &answer) {
            VXProgressHUD::dismiss();
            if (self)
                self->setupTableModel(answer ? answer->allItems() : QList<DimensionItemModel::Ptr>());
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

// Keeps the same item pointers that the rows are made from, so a score set through a row is also
// in the list that actionSubmit() sends. An empty list leaves a section without rows, above the
// comment box.
void TrainingEvaluateViewController::setupTableModel(const QList<DimensionItemModel::Ptr> &items)
{
    m_arrDimensions = items;
    KWMutableTableViewModelKv::removeAllObjs(model());
    model()->addSectionWithTitle(QString());
    QList<KWCellObjectPtr> rows;
    for (const DimensionItemModel::Ptr &item : items)
        rows.append(EvaluateTemplateStarCellObj::objectWithTrainingDimension(item));
    model()->addObjectsFromArray(rows);
    tableView()->reloadData();
}

// Stores the touched level as the item's score. A touch from a cell without a row object or
// dimension is ignored.
void TrainingEvaluateViewController::evaluateTemplateStarCell(TrainingEvaluateTemplateStarCell *cell, float starLevel)
{
    EvaluateTemplateStarCellObj *row = cell ? cell->cellObj() : nullptr;
    if (row && row->dimension())
        row->dimension()->user_score = double(starLevel);
}

void TrainingEvaluateViewController::textViewDidBeginEditing()
{
    // Brings the comment box up where the keyboard leaves it room.
    TableView *table = tableView();
    // Row 0 exists only once the template is loaded. This scroll is not animated because the next
    // step reads the resulting offset and adds 40 points to it.
    if (table->numberOfRows(0) > 0)
        table->scrollToRow(IndexPath{0, 0}, TableView::ScrollPosition::Bottom, false);
    table->setContentOffset(table->contentOffset() + QPointF(0, 40), true);
}

void TrainingEvaluateViewController::hideKeyboard()
{
    if (m_txwComment)
        m_txwComment->resignFirstResponder();
}

// Requires a comment that is not empty after trimming, and sends the trimmed text. The submit
// button doubles as the busy flag: it is disabled before the request and enabled again only on
// failure, so no second submission can start during the delay before the screen closes.
void TrainingEvaluateViewController::actionSubmit()
{
    const QString comment = StringUtil::trim(m_txwComment->text());
    if (comment.isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("请输入评价内容"));
        return;
    }
    // Reached when the action is called while a submission is still running.
    if (!m_submitItem->isEnabled())
        return;
    m_submitItem->setEnabled(false);
    QPointer<TrainingEvaluateViewController> self(this);
    TrainingEvaluateManager::shareInstance()->addTrainingEvaluate(
        training_id, comment, m_arrDimensions,
        [self](RequestOperation *, const auto &) {
            VXProgressHUD::showSuccessWithStatus(QStringLiteral("提交成功"));
            // The class detail hears of it even when the screen has gone meanwhile.
            Delayed::performAfter(QCoreApplication::instance(), 0.8, [self] {
                NotificationCenter::defaultCenter()->post(QZNotiTrainingEvaluate);
                if (self && self->navigationController())
                    self->navigationController()->popViewControllerAnimated(true);
            });
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            // The user's text stays in the box so that it can be corrected. When the error carries
            // a list of words, they are masked in the untrimmed text of the box.
            if (self) {
                self->m_submitItem->setEnabled(true);
                if (error && !error->data.isEmpty())
                    self->m_txwComment->setText(maskRefusedWords(self->m_txwComment->text(), error->data));
            }
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

// Replaces each listed word, in any letter case, with one asterisk whatever its length: "Bad and
// bad" with the word "bad" becomes "* and *". The words are applied in turn, each to the result of
// the one before.
QString TrainingEvaluateViewController::maskRefusedWords(const QString &text, const QVariantList &words)
{
    QString masked = text;
    for (const QVariant &word : words) {
        // Entries that are not strings are skipped. Empty ones must be too, since replacing an
        // empty string would insert an asterisk at every position in the text.
        if (word.metaType().id() != QMetaType::QString || word.toString().isEmpty())
            continue;
        masked.replace(word.toString(), QStringLiteral("*"), Qt::CaseInsensitive);
    }
    return masked;
}
