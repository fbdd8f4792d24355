/*
 * Shows one open course and lets the user favourite it, praise it, download it or open its
 * coursewares. viewDidLoad builds an empty header and then asks for the detail by courseId, which
 * must be set before the view loads. The answer goes to showDetail, which keeps it, fills the
 * header and turns the chapters into rows; until then m_dataModel is null and the switches have no
 * course to act on. Callbacks that touch the page hold it through a QPointer, because it may close
 * before they run.
 */
#include "training/screens/OpenCourseDetailController.h"

#include "core/net/CommonErrorResInfo.h"
#include "course/data/CourseManager.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "player/screens/CourseChapterCellObj.h"
#include "player/screens/CourseChapterHeader.h"
#include "player/screens/CourseChapterHeaderObject.h"
#include "player/screens/OpenCourseChapterCell.h"
#include "toolkit/hud/VXProgressHUDCustom.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/photo/PhotoBrowserInputs.h"
#include "training/data/OpenCourseCollectedManager.h"
#include "training/data/OpenCourseDetailManager.h"
#include "training/data/OpenCourseDetailModel.h"
#include "training/screens/TrainingCellParts.h"

#include <QUrl>

namespace {

const QString kNetworkWeak = QStringLiteral("网络不给力，请稍后重试");
const QColor kGreen(0x28, 0x9b, 0x62);
constexpr double kSide = 12;
// Top of the description, just under its section title, which ends at 164 + 20 = 184. layoutHeader
// places all that follows from here.
constexpr double kDescTop = 186;
// Line limit of the folded description; loadCourseInfo sets it again before it measures.
constexpr double kDescLines = 3;

// Builds a button with a normal and a selected look, so the callers change colour and image with
// setSelected alone. It has no superview yet; buildHeader adds it to the header.
Button *toggleButton(const QRectF &frame, const QString &title, const QString &image, const QString &selectedImage)
{
    auto *button = new Button(frame);
    button->setTitle(title);
    button->setTitleColor(QColor(0x66, 0x66, 0x66));
    button->setTitleColor(kGreen, Control::Selected);
    button->titleLabel()->setFont(Font::systemFont(13));
    button->setImage(Image::named(image));
    button->setImage(Image::named(selectedImage), Control::Selected);
    button->setTitleEdgeInsets(QMarginsF(6, 0, 0, 0));
    button->setAccessibilityLabel(title);
    return button;
}

} // namespace

// Starts with the app's own screens for coursewares; setPlayers can replace them before a tap. The
// bottom bar flag is set here so that it is in place before the opener pushes the page.
OpenCourseDetailController::OpenCourseDetailController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
    , m_players(OpenCourseWarePlayers::standard())
{
    setHidesBottomBarWhenPushed(true);
}

// The flag limits this to the page's own video box: dismissing without it could close a box that
// another screen has put up.
OpenCourseDetailController::~OpenCourseDetailController()
{
    // The video's loading box takes every touch; it must not outlive the page.
    if (m_videoLoading)
        VXProgressHUD::dismiss();
}

// The page sends its single detail request itself in viewDidLoad, so the base list's refreshing,
// paging and automatic loading are all switched off.
void OpenCourseDetailController::setupParams()
{
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

void OpenCourseDetailController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    // Courseware rows are as high as their measured content.
    auto *actions = new KvTableViewActions(this);
    // Ties a tap on a courseware row to onSelectCourseWare. The handler receives plain base
    // pointers, so both are cast and checked before use; chapter headers are a different class and
    // are not attached here.
    actions->attachToClass(&CourseChapterCellObj::staticMetaObject,
                           [](KWCellObject *object, QObject *target, const IndexPath &indexPath) {
                               auto *page = qobject_cast<OpenCourseDetailController *>(target);
                               auto *row = qobject_cast<CourseChapterCellObj *>(object);
                               if (page && row)
                                   page->onSelectCourseWare(row, indexPath);
                               return true;
                           });
    setActions(actions);
}

void OpenCourseDetailController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    setTitle(QStringLiteral("课程详情"));
    TableView *table = tableView();
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setBackgroundColor(Qt::white);
    table->setAccessibilityLabel(title());
    TableViewHelper::registerNibForClass<CourseChapterHeader>(table);
    TableViewHelper::registerNibForClass<OpenCourseChapterCell>(table);
    // The header has to exist before the request goes out, because showDetail and loadCourseInfo
    // write straight into its labels and buttons.
    buildHeader();
    table->setTableHeaderView(m_vHeader1);

    VXProgressHUD::show();
    QPointer<OpenCourseDetailController> self(this);
    OpenCourseDetailManager::shareOpenCourseDetailManager()->fetchOpenCourseDetail(
        courseId,
        [self](RequestOperation *, const std::shared_ptr<OpenCourseDetailModel> &detail) {
            // The box is closed before the page is checked, so it also goes away when the user has
            // already left.
            VXProgressHUD::dismiss();
            if (self)
                self->showDetail(detail);
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            // A failure is told in either case: through showLoadError while the page lives,
            // otherwise directly, as there is no page left to update.
            VXProgressHUD::dismiss();
            if (self)
                self->showLoadError(error);
            else
                VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

// Lays the header out at fixed positions for a width of 375, with empty texts and a placeholder
// picture. Everything down to the description's top stays where it is put here; the parts below
// are moved by layoutHeader once the text is known.
void OpenCourseDetailController::buildHeader()
{
    using namespace TrainingCellParts;
    const double width = 375;
    m_vHeader1 = new View(QRectF(0, 0, width, kDescTop + 80));
    m_vHeader1->setBackgroundColor(Qt::white);
    m_ivPicture = new ImageView(QRectF(kSide, 12, 120, 90));
    m_ivPicture->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivPicture->setClipsToBounds(true);
    m_ivPicture->setImage(Image::named(QStringLiteral("no_advertising_l")));
    m_vHeader1->addSubview(m_ivPicture);
    m_lblTitle = label(QRectF(144, 12, width - 144 - kSide, 44), 16, QColor(0x33, 0x33, 0x33));
    m_lblTitle->setFont(Font::boldSystemFont(16));
    m_lblTitle->setNumberOfLines(2);
    m_vHeader1->addSubview(m_lblTitle);
    const QColor grey(0x99, 0x99, 0x99);
    // Adds a grey caption and, right of it, an empty value label, and returns the value label for
    // loadCourseInfo to fill. The value starts at 188, where the caption ends (144 + 44), and is
    // 375 - 188 - 12 = 175 wide.
    auto caption = [&](double top, const QString &text) {
        Label *tab = label(QRectF(144, top, 44, 18), 13, grey);
        tab->setText(text);
        m_vHeader1->addSubview(tab);
        Label *value = label(QRectF(188, top, width - 188 - kSide, 18), 13, QColor(0x66, 0x66, 0x66));
        m_vHeader1->addSubview(value);
        return value;
    };
    m_lblLecturerName = caption(62, QStringLiteral("讲师："));
    m_lblCourseCategory = caption(84, QStringLiteral("分类："));

    // Three equal columns of 125, starting at 0, 125 and 250.
    const double third = width / 3;
    m_btnCollection = toggleButton(QRectF(0, 112, third, 36), QStringLiteral("收藏"),
                                   QStringLiteral("icon_collection"), QStringLiteral("icon_collection_press"));
    m_btnPraise = toggleButton(QRectF(third, 112, third, 36), QStringLiteral("点赞"), QStringLiteral("icon_praise"),
                               QStringLiteral("icon_praise_press"));
    m_btnDownload = toggleButton(QRectF(third * 2, 112, third, 36), QStringLiteral("下载"),
                                 QStringLiteral("icon_download"), QStringLiteral("icon_download_press"));
    m_btnCollection->addTarget(this, Control::TouchUpInside, [this](Control *) { actionCollection(); });
    m_btnPraise->addTarget(this, Control::TouchUpInside, [this](Control *) { actionPraise(); });
    m_btnDownload->addTarget(this, Control::TouchUpInside, [this](Control *) { actionDownload(); });
    for (Button *button : {m_btnCollection, m_btnPraise, m_btnDownload})
        m_vHeader1->addSubview(button);

    auto *strip = new View(QRectF(0, 154, width, 8));
    strip->setBackgroundColor(QColor(235, 235, 241));
    m_vHeader1->addSubview(strip);
    Label *descTitle = label(QRectF(kSide, 164, 200, 20), 15, QColor(0x33, 0x33, 0x33));
    descTitle->setFont(Font::boldSystemFont(15));
    descTitle->setText(QStringLiteral("课程简介"));
    m_vHeader1->addSubview(descTitle);
    // Height 0 for now: layoutHeader measures the text and sets it.
    m_lblDesc = label(QRectF(kSide, kDescTop, width - 2 * kSide, 0), 14, QColor(0x66, 0x66, 0x66));
    m_lblDesc->setNumberOfLines(int(kDescLines));
    m_vHeader1->addSubview(m_lblDesc);
    m_btnMore = new Button(QRectF(width - kSide - 60, kDescTop, 60, 24));
    m_btnMore->setTitle(QStringLiteral("展开"));
    m_btnMore->setTitleColor(kGreen);
    m_btnMore->titleLabel()->setFont(Font::systemFont(13));
    m_btnMore->setAccessibilityLabel(QStringLiteral("展开"));
    m_btnMore->addTarget(this, Control::TouchUpInside, [this](Control *) { actionMoreDesc(); });
    // Shown once a description is known to need it.
    m_btnMore->setHidden(true);
    m_vHeader1->addSubview(m_btnMore);
    // The button is hidden at this point and so takes no room: the header ends 14 below the still
    // empty description.
    layoutHeader();
}

Button *OpenCourseDetailController::btnMore() const
{
    return m_btnMore.data();
}

// All three checks are needed. The pointer may be null after the button's release, a removed
// button may still be held for a while, and a button that is in place may be hidden because no
// description has called for it yet.
bool OpenCourseDetailController::hasMoreButton() const
{
    return m_btnMore && m_btnMore->superview() && !m_btnMore->isHidden();
}

// Measures the description under its current line limit, so the limit must be set before this is
// called.
void OpenCourseDetailController::layoutHeader()
{
    layoutHeader(m_lblDesc->sizeThatFits(QSizeF(m_lblDesc->frame().width(), 0)).height());
}

// Stacks description, button and bottom margin. With a description 50 high the text ends at 186 +
// 50 = 236; a visible button then sits from 240 to 264 and the header is 278 high, while without
// the button it is 250.
void OpenCourseDetailController::layoutHeader(double descHeight)
{
    QRectF desc = m_lblDesc->frame();
    desc.setHeight(descHeight);
    m_lblDesc->setFrame(desc);
    double bottom = desc.bottom();
    if (hasMoreButton()) {
        QRectF more = m_btnMore->frame();
        more.moveTop(desc.bottom() + 4);
        m_btnMore->setFrame(more);
        bottom = more.bottom();
    }
    // The header is handed to the table again after the resize, so that the table takes the new
    // height and places the rows below it.
    QRectF header = m_vHeader1->frame();
    header.setHeight(bottom + 14);
    m_vHeader1->setFrame(header);
    if (isViewLoaded())
        tableView()->setTableHeaderView(m_vHeader1);
}

// Without a loaded view there are no labels to fill, so nothing is stored either. A null detail
// clears both models, leaves the header texts as they were and gives a list without chapters.
void OpenCourseDetailController::showDetail(const std::shared_ptr<OpenCourseDetailModel> &detail)
{
    if (!isViewLoaded())
        return;
    m_detailModel = detail;
    // Shares the course inside the detail instead of copying it, so a changed praise or favourite
    // mark is seen through both models.
    m_dataModel = detail ? detail->course_data : nullptr;
    if (m_dataModel)
        loadCourseInfo();
    buildChapterRows();
    TableView *table = tableView();
    table->reloadData();
    TableViewHelper::showNoDataFooterViewWithImage(table, Image::named(QStringLiteral("cry_icon")),
                                                   QStringLiteral("暂无课程章节"), 0);
}

// Leaves m_dataModel as it is. After a failed first load it is null: praise and favourite taps are
// ignored and a download tap shows a message.
void OpenCourseDetailController::showLoadError(const ErrorInfoPtr &error)
{
    const QString message = error ? error->message : QString();
    if (isViewLoaded()) {
        tableView()->reloadData();
        TableViewHelper::showNoDataFooterViewWithImage(tableView(), Image::named(QStringLiteral("cry_icon")),
                                                       QStringLiteral("暂无课程章节"), 0);
    }
    // A course that is no longer offered: say so a moment later and leave the page.
    if (error && error->errorCode.toLongLong() == 400) {
        Delayed::performAfter(this, 0.8, [this, message] {
            VXProgressHUD::showErrorNowWithStatus(message);
            if (NavigationController *navigation = navigationController())
                navigation->popViewControllerAnimated(true);
        });
        // Returns here because the delayed step shows the message itself; going on would show it
        // twice.
        return;
    }
    VXProgressHUD::showErrorNowWithStatus(message);
}

// Copies the course into the header and decides whether the unfold button is needed. Call it with
// m_dataModel set, as showDetail does, since the pointer is dereferenced without a check.
void OpenCourseDetailController::loadCourseInfo()
{
    const CourseModel &course = *m_dataModel;
    m_lblTitle->setText(course.course_name);
    m_lblTitle->setAccessibilityLabel(course.course_name);
    m_lblLecturerName->setText(course.lecturer_name);
    m_lblCourseCategory->setText(course.course_type_name);
    // An empty address stays an empty URL instead of being turned into a thumbnail address, which
    // leaves the placeholder named in the next call.
    const QUrl picture = course.thumbnail_url.isEmpty() ? QUrl()
                                                        : PhotoBrowserInputs::thumb154(QUrl(course.thumbnail_url));
    ImageViewLoading::setImageWithURL(m_ivPicture, picture, QStringLiteral("no_advertising_l"));
    // The limit comes before the measuring below: it is what makes the shown height differ from
    // the whole one.
    m_lblDesc->setNumberOfLines(int(kDescLines));
    m_lblDesc->setText(course.course_info);
    m_lblDesc->setAccessibilityLabel(course.course_info);
    m_btnCollection->setSelected(course.is_favor());
    m_btnPraise->setSelected(course.is_praise);
    setUpCourseDownloadState();
    // "展开" stays only while three lines hide part of the description.
    const double width = m_lblDesc->frame().width();
    // Compares the height under the three-line limit with the height of the full text at the same
    // width; 100000 stands for no limit on height. If a line were 17 high, five lines would give
    // 51 against 85 and the button appears, while two lines give 34 against 34 and it is removed.
    const double shown = m_lblDesc->sizeThatFits(QSizeF(width, 0)).height();
    const double whole = Label::sizeWithFont(course.course_info, m_lblDesc->font(), QSizeF(width, 100000),
                                             Label::LineBreakMode::CharWrap)
                             .height();
    // A height of 0 means there is no description to unfold. The button is released for good here,
    // so a later showDetail finds a null pointer and cannot bring it back.
    if (shown <= 0 || shown >= whole) {
        if (m_btnMore)
            m_btnMore->removeFromSuperviewAndRelease();
    } else if (m_btnMore) {
        m_btnMore->setHidden(false);
    }
    // The description was measured just now: a long one's lines cost most of the header.
    layoutHeader(shown);
}

// Unfolds the description with no way back, as the button goes too. It is removed before
// layoutHeader runs, because otherwise the header would keep room for it.
void OpenCourseDetailController::actionMoreDesc()
{
    m_lblDesc->setNumberOfLines(0);
    if (m_btnMore)
        m_btnMore->removeFromSuperviewAndRelease();
    layoutHeader();
}

// Rebuilds the rows from m_detailModel: a header for each chapter, then its coursewares. The old
// rows are cleared first so that a second detail does not add to the first, and without a detail
// one empty section remains.
void OpenCourseDetailController::buildChapterRows()
{
    KWMutableTableViewModelKv::removeAllObjs(model());
    model()->addSectionWithTitle(QString());
    if (!m_detailModel)
        return;
    QList<KWCellObjectPtr> rows;
    // Runs on across chapters: with two coursewares in the first chapter and three in the second,
    // they get 0, 1 and then 2, 3, 4. A null courseware is skipped before the increment and leaves
    // no gap.
    qint64 count = 0;
    bool first = true;
    for (const ChapterModel::Ptr &chapter : m_detailModel->chapter_data) {
        if (!chapter)
            continue;
        auto header = CourseChapterHeaderObject::objectWithTitle(chapter->chapter_name);
        // Goes to the first chapter that is not null, which need not be the first in the list.
        header->setIsFirst(first);
        first = false;
        rows.append(header);
        std::shared_ptr<CourseChapterCellObj> last;
        for (const CourseWareModel::Ptr &courseWare : chapter->chapter_node_list) {
            if (!courseWare)
                continue;
            last = CourseChapterCellObj::objectWithOpenCourseWare(courseWare, count++);
            rows.append(last);
        }
        // Marks the chapter's final row once the loop has found it. A chapter without coursewares
        // keeps its header and has no row to mark.
        if (last)
            last->setIsLast(true);
    }
    model()->addObjectsFromArray(rows);
}

// Takes the button's state from the local store: selected when the course is held locally, with a
// different selected image when the remote course is newer. It runs after the detail loads and
// again from the download callback.
void OpenCourseDetailController::setUpCourseDownloadState()
{
    if (!m_dataModel)
        return;
    const auto manager = CourseManager::shareCourseManager();
    m_btnDownload->setSelected(manager->ifCourseInLocal(m_dataModel));
    m_btnDownload->setImage(Image::named(manager->isRemoteCourseNeedToUpdate(m_dataModel)
                                             ? QStringLiteral("icon_download_the_update")
                                             : QStringLiteral("icon_download_press")),
                            Control::Selected);
}

void OpenCourseDetailController::actionDownload()
{
    if (!m_dataModel) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("网络不可用，请检查网络设置"));
        return;
    }
    QPointer<OpenCourseDetailController> self(this);
    // Runs when the course manager calls back, possibly after the page has closed, hence the
    // check.
    auto refresh = [self] {
        if (self)
            self->setUpCourseDownloadState();
    };
    // Builds an error callback around a fixed text; the service's own error is not shown. It
    // captures the text alone, so it works without the page.
    auto failed = [](const QString &message) {
        return [message](RequestOperation *, const ErrorInfoPtr &) { VXProgressHUD::showErrorNowWithStatus(message); };
    };
    const auto manager = CourseManager::shareCourseManager();
    // The same tap either updates a course whose remote version has changed or starts a download;
    // the two differ in the call and in the failure text.
    if (manager->isRemoteCourseNeedToUpdate(m_dataModel))
        manager->updateCourseRule(m_dataModel, refresh, failed(QStringLiteral("课程更新失败")), {}, {}, {});
    else
        manager->startCourseRule(m_dataModel, refresh, failed(QStringLiteral("课程下载失败")), {}, {}, {});
}

// Flips the button at once and the model when the service answers. If the course was not praised,
// the button is selected immediately, success sets is_praise to true, and failure leaves it false
// and deselects the button.
void OpenCourseDetailController::actionPraise()
{
    if (!m_dataModel || m_praising)
        return;
    m_praising = true;
    const bool was = m_dataModel->is_praise;
    m_btnPraise->setSelected(!was);
    QPointer<OpenCourseDetailController> self(this);
    // Held by shared pointer so that the answer can be written to the course even after the page
    // has gone.
    const std::shared_ptr<CourseModel> course = m_dataModel;
    auto onSucc = [self, course, was](RequestOperation *, const ResponseObject &) {
        course->is_praise = !was;
        if (self)
            self->m_praising = false;
        VXProgressHUDCustom::showSuccessWithMsg(was ? QStringLiteral("已取消点赞") : QStringLiteral("已成功点赞"), 2);
    };
    auto onError = [self, course, was](RequestOperation *, const ErrorInfoPtr &) {
        // Puts back the value from before the tap. The flag is cleared in both callbacks,
        // otherwise the switch would ignore further taps.
        course->is_praise = was;
        if (self) {
            self->m_praising = false;
            self->m_btnPraise->setSelected(was);
        }
        VXProgressHUD::showErrorNowWithStatus(kNetworkWeak);
    };
    const auto manager = OpenCourseDetailManager::shareOpenCourseDetailManager();
    // Decides by the state before the tap, as the button already shows the new one.
    if (was)
        manager->deletePraiseOpenCourse(courseId, onSucc, onError);
    else
        manager->praiseOpenCourse(courseId, onSucc, onError);
}

// Writes both places because the course and its shared state each carry the mark; a course without
// shared state gets just its own.
void OpenCourseDetailController::setFavourite(CourseModel &course, bool favourite)
{
    course.setIs_favor(favourite);
    if (const auto shared = course.shareData())
        shared->is_favor = favourite;
}

// Works like actionPraise, with its own flag, so a running praise request does not block it. The
// request goes through the manager that also serves the favourites list, and the mark is written
// by setFavourite.
void OpenCourseDetailController::actionCollection()
{
    if (!m_dataModel || m_collecting)
        return;
    m_collecting = true;
    const bool was = m_dataModel->is_favor();
    m_btnCollection->setSelected(!was);
    QPointer<OpenCourseDetailController> self(this);
    const std::shared_ptr<CourseModel> course = m_dataModel;
    auto onSucc = [self, course, was](RequestOperation *, const ResponseObject &) {
        setFavourite(*course, !was);
        if (self)
            self->m_collecting = false;
        VXProgressHUDCustom::showSuccessWithMsg(was ? QStringLiteral("已取消收藏") : QStringLiteral("已收藏成功"), 2);
    };
    auto onError = [self, course, was](RequestOperation *, const ErrorInfoPtr &) {
        setFavourite(*course, was);
        if (self) {
            self->m_collecting = false;
            self->m_btnCollection->setSelected(was);
        }
        VXProgressHUD::showErrorNowWithStatus(kNetworkWeak);
    };
    const auto manager = OpenCourseCollectedManager::shareInstance();
    if (was)
        manager->deleteCollectOpenCourse(courseId, onSucc, onError);
    else
        manager->collectOpenCourse(courseId, onSucc, onError);
}

// A null screen opens nothing, so callers can pass on what a factory returned without checking it.
void OpenCourseDetailController::present(ViewController *screen)
{
    if (screen)
        presentViewController(screen, true);
}

// Stops the player before its screen is dismissed. The stop function belongs to the replaceable
// players and may be unset, in which case the screen is just closed.
void OpenCourseDetailController::QZ_MediaPlayerControllerDidCancel(ViewController *player)
{
    if (m_players.stopMediaPlayer)
        m_players.stopMediaPlayer(player);
    dismissViewControllerAnimated(true);
}

void OpenCourseDetailController::dismissReaderViewController(ViewController *)
{
    dismissViewControllerAnimated(true);
}

void OpenCourseDetailController::practiseControllerDidCancel(ViewController *)
{
    dismissViewControllerAnimated(true);
}

void OpenCourseDetailController::practiseControllerDidFinish(ViewController *)
{
    dismissViewControllerAnimated(true);
}
