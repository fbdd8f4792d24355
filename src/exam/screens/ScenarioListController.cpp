/*
 * Runs the record list of one task and takes a new record from photo to posted answer. Fetched
 * rows become cell models, held in an ordered list of days and a hash from day to records that the
 * table callbacks read. A generation counter ties each answer to the list it was asked for. A new
 * record passes from picker to composer, then through the photo upload to doAddWithContent, whose
 * answer updates the shared task before header and list are refreshed. Course and task should be
 * set before the view loads, since their setters only store them and start no fetch.
 */
#include "exam/screens/ScenarioListController.h"

#include "core/net/CommonErrorResInfo.h"
#include "course/data/CourseNotifications.h"
#include "coursescreens/screens/EvaluateEntrance.h"
#include "exam/data/BlogImageUploadBatch.h"
#include "exam/data/ScenarioAddResInfo.h"
#include "exam/data/ScenarioManager.h"
#include "exam/data/ScenarioModel.h"
#include "exam/screens/ScenarioHelpController.h"
#include "platform/AttributedString.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/RefreshView.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/alert/ActionSheetQBBlockAdditions.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"
#include "toolkit/photo/PhotoBrowserController.h"
#include "toolkit/picker/XPAssetsPickerController.h"

#include <cmath>

namespace {

// Used for registering the cell class, for dequeuing and for the measuring cell. cellForRow casts
// what it dequeues under this name, so registration and dequeuing must keep the same string.
const QString scenarioCellIdentifier = QStringLiteral("ScenarioListCell");
const QString scenarioEmptyIdentifier = QStringLiteral("ScenarioEmptyCell");
constexpr double scenarioHeaderMargin = 12;
constexpr double scenarioButtonHeight = 36;
// Height of the single placeholder row, and also the answer of heightForRow while the measuring
// cell does not exist yet.
constexpr double scenarioEmptyHeight = 150;

// The task keeps its counts as doubles. Format 'f' with no decimals prints 3.0 as "3" and keeps
// large counts out of exponent notation, which the default format would use for 1000000.
QString scenarioCount(double value)
{
    return QString::number(value, 'f', 0);
}

// A progress line whose finished count, printed just before the final " 遍", is green.
AttributedString scenarioProgressText(const QString &text, double finished)
{
    // The green range is counted back from the end, so the text must end in the count as
    // scenarioCount prints it, followed by the two characters " 遍". With 12 finished the length is
    // 2 and the range starts at size - 4, covering just "12". A longer unit or a differently
    // formatted number would shift the colour.
    AttributedString attributed(text);
    const qsizetype length = scenarioCount(finished).size();
    AttributedString::Attributes green;
    green.foregroundColor = AppColor::colorWithHexString(QStringLiteral("#208653"));
    attributed.addAttributes(text.size() - 2 - length, length, green);
    return attributed;
}

} // namespace

// What one press of "发送" works with. It outlives the screen: a post that lands after the
// learner has left still counts toward the shared task and is announced.
struct ScenarioListController::Send
{
    // The two QPointers turn null when the screen or composer is destroyed, so callbacks test them
    // before use. The shared pointers below keep course and task alive until the last callback
    // holding this Send is gone.
    QPointer<ScenarioListController> screen;
    QPointer<AddController> composer;
    CourseModel::Ptr course;
    UseTaskModel::Ptr task;
};

ScenarioListController::ScenarioListController(QObject *parent)
    : ViewController(parent)
{
}

ScenarioListController::~ScenarioListController()
{
    // The measuring cell is not handed to the table, so it is released here. It is still null when
    // the view was never loaded, and deleting null does nothing.
    delete m_prototypeCell;
}

TableView *ScenarioListController::tableView()
{
    // Asking for the view first makes loadView run, because the member is null until then. The
    // other accessors of view parts below do the same.
    view();
    return m_tableView;
}

Label *ScenarioListController::lblHint()
{
    view();
    return m_lblHint;
}

View *ScenarioListController::vHeaderView()
{
    view();
    return m_vHeaderView;
}

Button *ScenarioListController::btnNewScenario()
{
    view();
    return m_btnNewScenario;
}

Button *ScenarioListController::btnHint()
{
    view();
    return m_btnHint;
}

RefreshFooterView *ScenarioListController::footer() const
{
    // Does not load the view, unlike the accessors above: the result is null until viewDidLoad has
    // added the footer.
    return m_footer;
}

AddController *ScenarioListController::addController() const
{
    // The composer opened last, or null when none was opened or it has since been destroyed.
    return m_addController;
}

void ScenarioListController::loadView()
{
    // The table itself becomes the screen's view at the end of this method. The sizes used here
    // are only starting values, since layoutHeader recomputes the header from the table's current
    // width.
    m_tableView = new TableView(QRectF(0, 0, 375, 603));
    m_tableView->setAccessibilityLabel(QStringLiteral("情景训练记录"));
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->setEstimatedRowHeight(150);
    m_tableView->registerNib(TableView::nibOfClass<ScenarioListCell>(), scenarioCellIdentifier);

    const double width = m_tableView->bounds().width();
    m_vHeaderView = new View(QRectF(0, 0, width, 100));
    m_vHeaderView->setBackgroundColor(Qt::white);
    m_lblHint = new Label(QRectF(scenarioHeaderMargin, scenarioHeaderMargin, width - 2 * scenarioHeaderMargin, 20));
    m_lblHint->setFont(Font::systemFont(14));
    m_lblHint->setTextColor(AppColor::colorWithHexString(QStringLiteral("#282828")));
    // Zero lifts the line limit, so a long task description wraps and layoutHeader can measure its
    // full height.
    m_lblHint->setNumberOfLines(0);
    m_vHeaderView->addSubview(m_lblHint);
    m_btnNewScenario = new Button(QRectF(0, 0, 10, scenarioButtonHeight));
    m_btnNewScenario->setTitle(QStringLiteral("新建记录"));
    m_btnNewScenario->setTitleColor(Qt::white);
    m_btnNewScenario->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289B62")));
    m_btnNewScenario->setCornerRadius(4);
    m_btnNewScenario->addTarget(this, Control::TouchUpInside, [this](Control *) { newScenario(); });
    m_vHeaderView->addSubview(m_btnNewScenario);
    m_btnHint = new Button(QRectF(0, 0, 60, scenarioButtonHeight));
    m_btnHint->setTitle(QStringLiteral("帮助"));
    m_btnHint->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289B62")));
    m_btnHint->addTarget(this, Control::TouchUpInside, [this](Control *) { hint(); });
    m_vHeaderView->addSubview(m_btnHint);
    setView(m_tableView);
}

void ScenarioListController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("情景训练"));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Both calls need the table and label that loadView made. They return early when no task is
    // set, and a task set later does not repeat them by itself.
    setupHeaderUI();
    loadData();
    m_prototypeCell = new ScenarioListCell(TableViewCell::CellStyle::Default, scenarioCellIdentifier);
    // The footer's callback is stored outside this object, so it holds a guarded pointer and does
    // nothing once the screen is gone.
    QPointer<ScenarioListController> self(this);
    m_footer = TableViewZBRefreshExtend::addFooterOnCallback(m_tableView, [self] {
        if (self)
            self->loadMoreData();
    });
    // Hidden until a first page of kPageCount rows shows that there may be more to fetch.
    ScrollViewRefresh::setFooterHidden(m_tableView, true);
}

void ScenarioListController::setupHeaderUI()
{
    // Also called after a record was posted. Without a task, or before the view exists, there is
    // nothing to fill in.
    if (!m_useTask || !m_lblHint)
        return;
    const NewTaskModel &task = *m_useTask;
    const QString prefix =
        m_useTask->remark.isEmpty() ? QString() : QStringLiteral("任务说明:%1\n\n").arg(m_useTask->remark);
    if (task.pass_state == NewTaskModel::Passed) {
        m_lblHint->setText(QStringLiteral("%1恭喜您！完成该任务").arg(prefix));
        // Posted on each run that finds the task passed, including the first load of a task passed
        // earlier, so receivers must accept repeats. doAddWithContent relies on this and posts the
        // notice itself only when the screen is gone.
        NotificationCenter::defaultCenter()->post(QZNotiCoursePassed, nullptr,
                                                  {{QStringLiteral("course_id"), m_course ? m_course->course_id : QVariant()}});
    } else if (task.learning_type == 3) {
        // Tasks with learning_type 3 are measured by today's counts, the others by the totals in
        // the last branch. With a target of 3 and 1 finished the line shows both numbers and
        // colours only the 1; at 3 of 3 the praise replaces it.
        if (task.today_finish_num < task.today_learn_num) {
            // The three values go into a single arg call, which fills the places in one pass. With
            // chained calls, a "%2" inside the task's remark would be taken for a place and
            // swallow the count.
            const QString text = QStringLiteral("%1今天需完成 %2 遍情景训练      已完成 %3 遍")
                                     .arg(prefix, scenarioCount(task.today_learn_num), scenarioCount(task.today_finish_num));
            m_lblHint->setAttributedText(scenarioProgressText(text, task.today_finish_num));
        } else {
            m_lblHint->setText(QStringLiteral("%1太棒了！已完成今日学习目标").arg(prefix));
        }
    } else {
        const QString text = QStringLiteral("%1需完成 %2 遍情景训练      已完成 %3 遍")
                                 .arg(prefix, scenarioCount(task.total_learn_num), scenarioCount(task.finish_learn_num));
        m_lblHint->setAttributedText(scenarioProgressText(text, task.finish_learn_num));
    }
    layoutHeader();
}

void ScenarioListController::layoutHeader()
{
    // Stacks the label over the two buttons. At width 375 with text 20 high, the text is 351 wide,
    // the buttons start at y 44, the first spans x 12 to 293, the second x 303 to 363, and the
    // header is 92 high.
    const double width = m_tableView->bounds().width();
    const double textWidth = width - 2 * scenarioHeaderMargin;
    const double textHeight = m_lblHint->sizeThatFits(QSizeF(textWidth, 0)).height();
    m_lblHint->setFrame(QRectF(scenarioHeaderMargin, scenarioHeaderMargin, textWidth, textHeight));
    const double buttons = scenarioHeaderMargin + textHeight + scenarioHeaderMargin;
    const double hintWidth = 60;
    m_btnNewScenario->setFrame(
        QRectF(scenarioHeaderMargin, buttons, textWidth - hintWidth - 10, scenarioButtonHeight));
    m_btnHint->setFrame(QRectF(width - scenarioHeaderMargin - hintWidth, buttons, hintWidth, scenarioButtonHeight));
    m_vHeaderView->setFrame(QRectF(0, 0, width, buttons + scenarioButtonHeight + scenarioHeaderMargin));
    // Set again so that the table takes the new height.
    m_tableView->setTableHeaderView(m_vHeaderView);
}

QString ScenarioListController::dayKeyOf(const QDateTime &publishTime)
{
    // A missing date gives an empty key, so records without one are gathered in a single section
    // with a blank title.
    return publishTime.isValid() ? DateFormat::stringWithFormat(publishTime, QStringLiteral("yyyy-MM-dd")) : QString();
}

void ScenarioListController::listFailed(const QString &message)
{
    VXProgressHUD::showErrorNowWithStatus(message);
}

void ScenarioListController::loadData()
{
    // The list shows once the view exists; its loading asks for the first page then.
    if (!m_course || !m_useTask || !isViewLoaded())
        return;
    // Raising the number makes the answers of earlier first pages and of further pages still under
    // way stale; their callbacks compare it and return.
    const quint64 generation = ++m_listGeneration;
    QPointer<ScenarioListController> self(this);
    // An item id of 0 asks for the first page; loadMoreData passes the id of the last listed
    // record instead.
    ScenarioManager::shareInstance()->fetchScenarioList(
        m_course->course_id.toLongLong(), qint64(m_useTask->pass_level), 0,
        [self, generation](RequestOperation *, const QList<ScenarioModel::Ptr> &rows) {
            if (!self || generation != self->m_listGeneration)
                return;
            // The old rows go only when the new ones have arrived, so a failed fetch leaves the
            // list as it was. Both containers must be cleared together, because formatScenario
            // adds a day to the ordered list only when the hash lacks it.
            self->m_displayScenarioDates.clear();
            self->m_displayScenarios.clear();
            self->formatScenario(rows);
            // A page with fewer than 20 rows is taken as the last one. When the last page holds
            // exactly 20, the footer stays and one more fetch, returning no rows, hides it.
            ScrollViewRefresh::setFooterHidden(self->m_tableView, rows.size() < kPageCount);
            self->m_tableView->reloadData();
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (self && generation == self->m_listGeneration)
                self->listFailed(error ? error->message : QString());
        });
}

void ScenarioListController::loadMoreData()
{
    if (!m_course || !m_useTask || !isViewLoaded())
        return;
    // The next page continues after the last record of the last day. This is the record fetched
    // last as long as rows arrive grouped by day, since formatScenario appends in the order of
    // arrival. An empty list leaves 0, which asks for the first page.
    qint64 lastItemId = 0;
    if (!m_displayScenarioDates.isEmpty()) {
        const auto lastDay = m_displayScenarios.value(m_displayScenarioDates.last());
        if (!lastDay.isEmpty())
            lastItemId = lastDay.last()->itemId;
    }
    // Read without raising it, because a further page extends the current list. If loadData moves
    // the number from 4 to 5 meanwhile, the answer asked under 4 is dropped; otherwise old rows
    // would be appended behind the fresh first page.
    const quint64 generation = m_listGeneration;
    QPointer<ScenarioListController> self(this);
    ScenarioManager::shareInstance()->fetchScenarioList(
        m_course->course_id.toLongLong(), qint64(m_useTask->pass_level), lastItemId,
        [self, generation](RequestOperation *, const QList<ScenarioModel::Ptr> &rows) {
            if (!self || generation != self->m_listGeneration)
                return;
            self->formatScenario(rows);
            ScrollViewRefresh::setFooterHidden(self->m_tableView, rows.size() < kPageCount);
            self->m_tableView->reloadData();
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (self && generation == self->m_listGeneration)
                self->listFailed(error ? error->message : QString());
        });
}

void ScenarioListController::formatScenario(const QList<ScenarioModel::Ptr> &scenarios)
{
    // Appends to what is already listed, so a day split across two pages continues in its existing
    // section. The hash has no order of its own; the day list supplies the section order, by first
    // appearance. Each listed day has at least one record, because both are added in the same
    // step.
    for (const ScenarioModel::Ptr &scenario : scenarios) {
        if (!scenario)
            continue;
        const QString day = dayKeyOf(scenario->publishTime);
        if (!m_displayScenarios.contains(day))
            m_displayScenarioDates.append(day);
        m_displayScenarios[day].append(ScenarioListCellModel::initWithScenario(*scenario));
    }
}

ScenarioListCellModel::Ptr ScenarioListController::modelAt(const IndexPath &indexPath) const
{
    // Returns null for a section or row outside the list, so callers pass on a null model rather
    // than read past the end.
    if (indexPath.section < 0 || indexPath.section >= m_displayScenarioDates.size())
        return nullptr;
    return m_displayScenarios.value(m_displayScenarioDates.at(indexPath.section)).value(indexPath.row);
}

int ScenarioListController::numberOfSections(TableView *)
{
    // An empty list still reports one section, with one row from numberOfRows, to hold the
    // placeholder text. cellForRow, heightForRow and the header methods test the same empty day
    // list and must stay in step with it.
    return std::max<int>(1, int(m_displayScenarioDates.size()));
}

int ScenarioListController::numberOfRows(TableView *, int section)
{
    if (m_displayScenarioDates.isEmpty())
        return 1;
    return int(m_displayScenarios.value(m_displayScenarioDates.value(section)).size());
}

TableViewCell *ScenarioListController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    if (m_displayScenarioDates.isEmpty()) {
        TableViewCell *cell = table->dequeueReusableCell(scenarioEmptyIdentifier);
        // No class is registered for the placeholder, so the first request finds nothing to reuse
        // and the cell is made here.
        if (!cell)
            cell = new TableViewCell(TableViewCell::CellStyle::Default, scenarioEmptyIdentifier);
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
        cell->setBackgroundColor(Qt::transparent);
        cell->contentView()->setBackgroundColor(Qt::transparent);
        Label *label = cell->textLabel();
        label->setBackgroundColor(Qt::transparent);
        label->setTextAlignment(Qt::AlignCenter);
        label->setFont(Font::systemFont(17));
        label->setTextColor(Qt::gray);
        label->setNumberOfLines(0);
        label->setText(kEmptyText);
        return cell;
    }
    // The cast holds because loadView registered ScenarioListCell under this identifier. Delegate
    // and model are set on each request, since a reused cell may have served another record.
    auto *cell = static_cast<ScenarioListCell *>(table->dequeueReusableCell(scenarioCellIdentifier, indexPath));
    cell->setDelegate(this);
    cell->setModel(modelAt(indexPath));
    return cell;
}

std::optional<double> ScenarioListController::heightForRow(TableView *table, const IndexPath &indexPath)
{
    if (m_displayScenarioDates.isEmpty() || !m_prototypeCell)
        return scenarioEmptyHeight;
    // The one measuring cell serves all rows, so it must take this row's model before it is asked
    // for a height. The unfolded state lives in the model, which lets the measured height follow
    // it.
    m_prototypeCell->setModel(modelAt(indexPath));
    return m_prototypeCell->heightForWidth(table->bounds().width());
}

std::optional<double> ScenarioListController::heightForHeader(TableView *, int)
{
    return m_displayScenarioDates.isEmpty() ? 0.0 : 34.0;
}

View *ScenarioListController::viewForHeader(TableView *table, int section)
{
    if (m_displayScenarioDates.isEmpty())
        return nullptr;
    const double width = table->bounds().width();
    auto *strip = new View(QRectF(0, 0, width, 32));
    strip->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e3e3e3")));
    auto *label = new Label(QRectF(12, 15, width - 40, 19));
    label->setFont(Font::systemFont(13));
    label->setTextColor(AppColor::colorWithHexString(QStringLiteral("#282828")));
    label->setBackgroundColor(Qt::transparent);
    label->setText(m_displayScenarioDates.value(section));
    strip->addSubview(label);
    return strip;
}

void ScenarioListController::expendContentInScenarioListCell(ScenarioListCell *cell)
{
    // Reloading the row renews both its cell and its height after the text was unfolded. A cell
    // that is at no row at the moment has no path, and nothing happens.
    if (const auto path = m_tableView->indexPathForCell(cell))
        m_tableView->reloadRows({*path}, TableView::RowAnimation::None);
}

void ScenarioListController::scenarioListCell(ScenarioListCell *, const QStringList &images, int index)
{
    NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    QVariantList photos;
    for (const QString &address : images)
        photos.append(address);
    auto *browser = PhotoBrowserController::browserWithPhotos(photos);
    // The index refers to the tapped picture's place in images, so the browser's list must keep
    // the same order and length.
    browser->setCurrentPhotoIndex(index);
    navigation->pushViewController(browser, true);
}

void ScenarioListController::hint()
{
    auto *help = new ScenarioHelpController;
    ViewController *host = navigationController();
    help->maskOnViewController(host ? host : static_cast<ViewController *>(this));
}

void ScenarioListController::newScenario()
{
    QPointer<ScenarioListController> self(this);
    ActionSheetQBBlockAdditions::actionSheetWithTitle(
        QStringLiteral("选择方式"), QStringLiteral("选择方式"), {QStringLiteral("拍照"), QStringLiteral("从手机相册选择")},
        ActionSheetQBBlockAdditions::Origin(view()),
        [self](int index) {
            // The sheet can answer after the screen is gone. The index follows the order of the
            // titles above: 0 is the camera, 1 the album, and other values are ignored.
            if (!self)
                return;
            if (index == 0)
                self->showImagePickerViewControllerWithSoucrType(ImagePicker::SourceType::Camera);
            else if (index == 1)
                self->showImagePickerViewControllerWithSoucrType(ImagePicker::SourceType::PhotoLibrary);
        },
        {});
}

void ScenarioListController::showImagePickerViewControllerWithSoucrType(ImagePicker::SourceType type)
{
    // Checked before a picker is created, so a device without a camera gets a message instead of
    // an empty picker.
    if (!ImagePicker::isSourceTypeAvailable(type)) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("您的手机暂不支持此功能"));
        return;
    }
    QPointer<ScenarioListController> self(this);
    if (type == ImagePicker::SourceType::Camera) {
        auto *picker = new ImagePicker;
        picker->setSourceType(type);
        picker->setAllowsEditing(true);
        ImagePicker::Delegate pickerDelegate;
        pickerDelegate.didFinishPickingMediaWithInfo = [self](ImagePicker *, const ImagePicker::MediaInfo &info) {
            if (!self)
                return;
            // The edited picture wins; the original is used when the picker delivered no edited
            // one.
            const Image photo = info.editedImage.toImage().isNull() ? info.originalImage : info.editedImage;
            // The composer is opened from the completion of the dismissal, so that its push does
            // not collide with the picker still leaving. The screen may be destroyed during that
            // animation, hence the second test of self.
            self->dismissViewControllerAnimated(true, [self, photo] {
                if (!self)
                    return;
                auto *composer = AddController::loadFromSB();
                composer->setWithImage(photo);
                self->openComposer(composer);
            });
        };
        pickerDelegate.didCancel = [self](ImagePicker *) {
            if (self)
                self->dismissViewControllerAnimated(true);
        };
        picker->setDelegate(this, pickerDelegate);
        presentViewController(picker, true);
        return;
    }
    auto *picker = new XPAssetsPickerController;
    // The same limit as the composer's, so the learner cannot choose more pictures than it takes.
    picker->setMaximumNumberOfSelection(AddController::maxPictures);
    picker->setAssetsFilter(XPAssetsFilter::AllAssets);
    XPAssetsPickerController::Delegate pickerDelegate;
    pickerDelegate.didFinishPickingAssets = [self](XPAssetsPickerController *, const QList<XPAssetPtr> &assets) {
        if (!self)
            return;
        auto *composer = AddController::loadFromSB();
        composer->setWithAssets(assets);
        self->openComposer(composer);
    };
    picker->setPickerDelegate(this, pickerDelegate);
    presentViewController(picker, true);
}

void ScenarioListController::openComposer(AddController *composer)
{
    // The delegate is set before the push, so the composer can report from the moment it appears.
    // Without a navigation controller nothing would take the composer over; it is deleted here,
    // which also resets the guarded m_addController.
    composer->setDelegate(this);
    m_addController = composer;
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(composer, true);
    else
        delete composer;
}

void ScenarioListController::addController(AddController *composer, const QVariantMap &add)
{
    // A clear mask that blocks touches while the record goes out; other boxes keep theirs.
    const VXProgressHUD::MaskType previousMask = VXProgressHUD::maskType();
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show(QStringLiteral("提交中"));
    VXProgressHUD::setMaskType(previousMask);
    const QString content = add.value(AddController::AddContent).toString().trimmed();
    QList<QImage> pictures;
    for (const QVariant &picture : add.value(AddController::AddImages).toList())
        pictures.append(picture.value<QImage>());
    // A record needs a picture but not a text: empty content goes out as it is. Past this test the
    // send button is given back only by the failure callbacks.
    if (pictures.isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("至少需要提交一张图片"));
        // Nothing went out: the composer may send again.
        if (composer)
            composer->resetSendButton();
        return;
    }
    // Course and task are taken now, so a later change on the screen cannot redirect a record that
    // is already being uploaded.
    auto send = std::make_shared<Send>();
    send->screen = this;
    send->composer = composer;
    send->course = m_course;
    send->task = m_useTask;
    BlogImageUploadBatch::Callbacks callbacks;
    // Runs when the pictures are uploaded and posts the record with their paths. doAddWithContent
    // is static and works from the Send alone, so it needs no living screen.
    callbacks.done = [send, content](const QStringList &paths) { doAddWithContent(send, content, paths); };
    callbacks.failed = [send](const QString &message) {
        VXProgressHUD::showErrorNowWithStatus(message);
        if (send->composer)
            send->composer->resetSendButton();
    };
    // The order of an answer that names no picture of the send is unknown; it still counts.
    BlogImageUploadBatch::start(pictures, BlogImageUploadBatch::StrayAnswer::FirstFreePlace, std::move(callbacks));
}

void ScenarioListController::doAddWithContent(const std::shared_ptr<Send> &send, const QString &content,
                                              const QStringList &images)
{
    // Without a course or task there is nowhere to post to; the progress box is removed because it
    // would otherwise stay up.
    if (!send->course || !send->task) {
        VXProgressHUD::dismiss();
        return;
    }
    ScenarioManager::shareInstance()->addScenario(
        send->course->course_id.toLongLong(), qint64(send->task->pass_level), content, images,
        [send](RequestOperation *, const ScenarioAddResInfo::Ptr &answer) {
            VXProgressHUD::dismiss();
            if (!answer)
                return;
            // Popped only while it is on top. If the learner has already left it or opened
            // something above it, a pop would remove the wrong screen.
            if (AddController *composer = send->composer) {
                NavigationController *navigation = composer->navigationController();
                if (navigation && navigation->topViewController() == composer)
                    navigation->popViewControllerAnimated(true);
            }
            // Must come before mergeUseTask, because the message depends on the state before this
            // record. Merged first, a newly passed task would look passed already and the
            // congratulation would be skipped.
            if (send->screen)
                send->screen->popHintWithResponse(*answer);
            // Writes into the task object shared with other holders, so they see the new counts
            // even when this screen no longer exists.
            mergeUseTask(*send->task, *answer);
            // A living screen announces a passed task through setupHeaderUI; the other branch
            // posts the same notice when there is no screen to do it.
            if (send->screen) {
                send->screen->setupHeaderUI();
                send->screen->loadData();
            } else if (send->task->pass_state == NewTaskModel::Passed) {
                NotificationCenter::defaultCenter()->post(QZNotiCoursePassed, nullptr,
                                                          {{QStringLiteral("course_id"), send->course->course_id}});
            }
            // Sent whether or not the screen still exists, and after the merge, so receivers that
            // read the shared task find the new counts.
            NotificationCenter::defaultCenter()->post(ScenarioChangeNotification, nullptr,
                                                      {{QStringLiteral("pass_level"), quint64(send->task->pass_level)}});
        },
        [send](RequestOperation *, const ErrorInfoPtr &error) {
            // The composer stays open after a failure, so the learner can change the record and
            // send again. The entries in the error's data are passed to it first; the button is
            // given back in either case.
            if (AddController *composer = send->composer) {
                if (error && !error->data.isEmpty())
                    composer->clearContentWithKeywordArray(error->data);
                composer->resetSendButton();
            }
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

void ScenarioListController::popHintWithResponse(const ScenarioAddResInfo &answer)
{
    if (!m_useTask || m_useTask->pass_state == NewTaskModel::Passed)
        return;
    NewTaskModel &task = *m_useTask;
    // Clamped before the conversion, because a negative state would turn into a huge unsigned
    // value. The counts are left alone here, since the comparisons below still need the old ones.
    task.pass_state = quint64(std::max<qint64>(0, answer.passState));
    QString message;
    if (answer.passState == qint64(NewTaskModel::Passed)) {
        EvaluateEntrance::enterWithCourse(m_course, this);
        message = task.pass_level == 0 ? QStringLiteral("恭喜您，完成该任务") : QStringLiteral("恭喜您，完成该挑战");
    } else if (task.learning_type == 3) {
        // Compares the old count first: a day's target met before this record brings no message.
        // With a target of 3, going from 1 to 2 reports 2 finished, going from 2 to 3 reports the
        // target reached, and going from 3 to 4 says nothing.
        if (task.today_finish_num >= task.today_learn_num)
            message.clear();
        else if (task.today_learn_num > answer.todayFinishNum)
            message = QStringLiteral("您已完成%1遍情景训练").arg(scenarioCount(answer.todayFinishNum));
        else
            message = QStringLiteral("已完成今日的学习目标");
    } else {
        message = QStringLiteral("您已完成%1遍情景训练").arg(scenarioCount(answer.finishLearnNum));
    }
    if (!message.isEmpty())
        VXProgressHUD::showSuccessWithStatus(message);
}

void ScenarioListController::mergeUseTask(NewTaskModel &task, const ScenarioAddResInfo &answer)
{
    // The answer's values replace the old ones rather than being added, so merging the same answer
    // twice changes nothing. Counts are rounded to whole numbers and kept from going below zero:
    // 2.6 becomes 3 and -1 becomes 0.
    task.pass_state = quint64(std::max<qint64>(0, answer.passState));
    task.finish_learn_num = std::max(0.0, std::round(answer.finishLearnNum));
    task.today_finish_num = std::max(0.0, std::round(answer.todayFinishNum));
}

void ScenarioListController::addControllerCancel(AddController *composer)
{
    if (!composer)
        return;
    // As after a successful post, the composer is popped only when it is the top screen, so a late
    // cancel leaves other screens in place.
    NavigationController *navigation = composer->navigationController();
    if (navigation && navigation->topViewController() == composer)
        navigation->popViewControllerAnimated(true);
}
