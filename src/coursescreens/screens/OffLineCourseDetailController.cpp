/*
 * Lists the chapters of a downloaded course and opens their courseware. loadChapterData builds the
 * rows from the course's own records at the end of viewDidLoad, so the course belongs here before
 * the view loads. A tap runs through the row action to onSelectCourseWare, which picks a viewer by
 * kind. Players, PDF readers and practice pages are presented and closed by the delegate methods
 * at the end, while pictures are pushed. The reader's callback records what was read, and deletion
 * asks first, then leaves the screen.
 */
#include "coursescreens/screens/OffLineCourseDetailController.h"

#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseNotifications.h"
#include "course/data/CourseWareManager.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"
#include "coursescreens/data/CourseWarePackageFile.h"
#include "coursescreens/screens/CourseWareOpeners.h"
#include "coursescreens/screens/CourseWareReader.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "player/data/PdfCourseWareSource.h"
#include "player/screens/CourseChapterCellObj.h"
#include "player/screens/CourseChapterHeader.h"
#include "player/screens/CourseChapterHeaderObject.h"
#include "player/screens/OpenCourseChapterCell.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/alert/AlertViewTovak.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvTableViewActions.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/photo/PhotoBrowserController.h"

OffLineCourseDetailController::OffLineCourseDetailController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
    setHidesBottomBarWhenPushed(true);
}

OffLineCourseDetailController::~OffLineCourseDetailController() = default;

CourseWareReader *OffLineCourseDetailController::courseWareReader() const
{
    return m_courseWareReader;
}

void OffLineCourseDetailController::setCourse(const CourseModel::Ptr &course)
{
    m_course = course;
    // The label exists only from viewDidLoad on, which reads the name from m_course itself. A
    // later call changes just the text; the rows and the header's height are worked out at load.
    if (m_lblName)
        m_lblName->setText(course ? course->course_name : QString());
}

void OffLineCourseDetailController::setupParams()
{
    // The rows come from the course in memory, so there is nothing to pull for or to load by
    // itself.
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

void OffLineCourseDetailController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    auto *actions = new KvTableViewActions(this);
    // Taps are attached by row class. Only courseware rows are registered here; chapter headings
    // sit in the same list as objects of another class.
    actions->attachToClass(&CourseChapterCellObj::staticMetaObject,
                           [](KWCellObject *object, QObject *target, const IndexPath &indexPath) {
                               auto *screen = qobject_cast<OffLineCourseDetailController *>(target);
                               auto *row = qobject_cast<CourseChapterCellObj *>(object);
                               if (screen && row)
                                   screen->onSelectCourseWare(row, indexPath);
                               return true;
                           });
    setActions(actions);
}

void OffLineCourseDetailController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    setTitle(QStringLiteral("详情"));
    QPointer<OffLineCourseDetailController> self(this);
    navigationItem()->setRightBarButtonItem(
        new BarButtonItem(QStringLiteral("删除"), BarButtonItem::Style::Plain, this, [self](BarButtonItem *) {
            if (self)
                self->deleteCourse();
        }));
    // openMedia and the reader's callback use these managers without a null check, so they rely on
    // viewDidLoad having run.
    m_courseManager = CourseManager::shareCourseManager();
    m_courseWareManager = CourseWareManager::shareCourseWareManager();

    TableView *table = tableView();
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setBackgroundColor(Qt::white);
    table->setAccessibilityLabel(title());
    TableViewHelper::registerNibForClass<CourseChapterHeader>(table);
    TableViewHelper::registerNibForClass<OpenCourseChapterCell>(table);
    auto *header = new View(QRectF(0, 0, 375, 10));
    header->setBackgroundColor(Qt::white);
    m_lblName = new Label(QRectF(15, 12, 345, 20));
    m_lblName->setFont(Font::boldSystemFont(17));
    m_lblName->setNumberOfLines(0);
    m_lblName->setText(m_course ? m_course->course_name : QString());
    header->addSubview(m_lblName);
    // The header is as high as the name needs.
    const double nameHeight = m_lblName->sizeThatFits(QSizeF(345, 1e6)).height();
    m_lblName->setFrame(QRectF(15, 12, 345, nameHeight));
    header->setFrame(QRectF(0, 0, 375, m_lblName->frame().bottom() + 12));
    // The header is handed over once its frame is final, so the table gets the right height from
    // the start.
    table->setTableHeaderView(header);
    loadChapterData();
}

void OffLineCourseDetailController::loadChapterData()
{
    // The old rows go first, so a second call rebuilds the list instead of doubling it.
    KWMutableTableViewModelKv::removeAllObjs(model());
    model()->addSectionWithTitle(QString());
    QList<KWCellObjectPtr> rows;
    // The count runs on across chapters: with two and three courseware items the rows get 0, 1 and
    // then 2, 3, 4. Null records are skipped and use up no number.
    qint64 count = 0;
    bool first = true;
    for (const ChapterModel::Ptr &chapter : m_course ? m_course->arrCourseChapter : QList<ChapterModel::Ptr>{}) {
        if (!chapter)
            continue;
        auto header = CourseChapterHeaderObject::objectWithTitle(chapter->chapter_name);
        header->setIsFirst(first);
        first = false;
        rows.append(header);
        // Starts empty for each chapter, so a chapter without courseware marks no row as last and
        // leaves the previous chapter's mark alone.
        std::shared_ptr<CourseChapterCellObj> last;
        for (const CourseWareModel::Ptr &courseWare : chapter->chapter_node_list) {
            if (!courseWare)
                continue;
            last = CourseChapterCellObj::objectWithOpenCourseWare(courseWare, count++);
            rows.append(last);
        }
        if (last)
            last->setIsLast(true);
    }
    model()->addObjectsFromArray(rows);
    tableView()->reloadData();
}

void OffLineCourseDetailController::makeReaderIfNeeded()
{
    // One reader serves all selections. It is built at the first one, with the course held at that
    // moment.
    if (m_courseWareReader)
        return;
    m_courseWareReader = new CourseWareReader(m_course, this);
    m_courseWareReader->setDelegate(this);
}

void OffLineCourseDetailController::onSelectCourseWare(CourseChapterCellObj *row, const IndexPath &indexPath)
{
    // Deselecting comes before the checks, so the row does not stay highlighted when nothing
    // opens.
    tableView()->deselectRow(indexPath, true);
    const CourseWareModel::Ptr courseWare = row ? row->courseWare() : nullptr;
    if (!courseWare || !m_course)
        return;
    makeReaderIfNeeded();
    switch (courseWare->courseware_type) {
    case CourseWareModel::Video: showVideoCourseWare(courseWare); break;
    case CourseWareModel::Pdf: showPdfCourseWare(courseWare); break;
    case CourseWareModel::Practice: showTrainCourseWare(courseWare); break;
    case CourseWareModel::Audio: showRecordCourseWare(courseWare); break;
    case CourseWareModel::Picture: showPictureCourseWare(courseWare); break;
    // A kind not listed above opens nothing and shows no message.
    default: break;
    }
}

void OffLineCourseDetailController::showVideoCourseWare(const CourseWareModel::Ptr &courseWare)
{
    openMedia(courseWare, false);
}

void OffLineCourseDetailController::showRecordCourseWare(const CourseWareModel::Ptr &courseWare)
{
    openMedia(courseWare, true);
}

void OffLineCourseDetailController::openMedia(const CourseWareModel::Ptr &courseWare, bool audio)
{
    // The exercises for the player exist only on the node type, so a record of another type is not
    // opened.
    const auto node = std::dynamic_pointer_cast<CourseNodeResourceResInfo>(courseWare);
    if (!node)
        return;
    // The file is looked up before a player is asked for; an empty address ends in the error
    // message and nothing is presented.
    const QUrl file = CourseWarePackageFile::fileUrlOf(m_course, courseWare);
    if (file.isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(kBroken);
        return;
    }
    const auto extras = m_courseManager->additionOfCourseId(m_course->course_id);
    auto *player = OldQZ_MediaPlayerController::QZ_MediaPlayer();
    player->setUrl(file);
    player->setDelegate(this);
    player->setCourse(m_course);
    player->setNodeId(courseWare->node_id);
    player->setPractises(node->exercise_data);
    // Audio keeps two values: the seconds played so far are handed to the player, and playback
    // resumes at the last position. Video resumes at the played seconds themselves.
    if (audio) {
        player->setIsAudio(true);
        player->setPlayedSeconds(extras->getVideoPlayedSecondsWithNodeID(courseWare->node_id));
        player->seekToSeconds(extras->getLastPlayedSecondsWithNodeID(courseWare->node_id));
    } else {
        player->seekToSeconds(extras->getVideoPlayedSecondsWithNodeID(courseWare->node_id));
    }
    presentViewController(player, true);
}

void OffLineCourseDetailController::showPdfCourseWare(const CourseWareModel::Ptr &courseWare)
{
    const QUrl file = CourseWarePackageFile::fileUrlOf(m_course, courseWare);
    if (file.isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(kBroken);
        return;
    }
    // A package file that does not open stays where it is.
    const PdfFileDocument::Ptr document = PdfCourseWareSource::openLocal(file.toLocalFile(), false);
    if (!document) {
        AlertViewTovak::alert(QStringLiteral("文件格式转换中"));
        return;
    }
    // This screen is passed along to the opener; dismissReaderViewController closes the reader
    // again.
    presentViewController(CourseWareOpeners::readerOn(document, m_course, courseWare, this), true);
}

void OffLineCourseDetailController::showTrainCourseWare(const CourseWareModel::Ptr &courseWare)
{
    const auto node = std::dynamic_pointer_cast<CourseNodeResourceResInfo>(courseWare);
    if (!node)
        return;
    const std::optional<QVariantList> exercises = CourseWareOpeners::firstExerciseList(node->exercise_data);
    // Only a missing list counts as broken. An empty one is still passed on, and when practiceOn
    // returns no page nothing is presented.
    if (!exercises) {
        AlertViewTovak::alert(kBroken);
        return;
    }
    if (ViewController *page = CourseWareOpeners::practiceOn(*exercises, m_course, courseWare, m_course->urlMapping(), this))
        presentViewController(embedInNavi(page), true);
}

void OffLineCourseDetailController::showPictureCourseWare(const CourseWareModel::Ptr &courseWare)
{
    const QUrl file = CourseWarePackageFile::fileUrlOf(m_course, courseWare);
    if (file.isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(kBroken);
        return;
    }
    // Unlike the other viewers the picture is pushed, so it needs a navigation controller and goes
    // away with the normal back step, without a delegate call.
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(CourseWareOpeners::pictureViewerOn(file), true);
}

void OffLineCourseDetailController::deleteCourse()
{
    if (!m_course)
        return;
    QPointer<OffLineCourseDetailController> self(this);
    AlertViewBlock::alertViewWithTitle(
        QString(), QStringLiteral("确定删除?"), QStringLiteral("取消"), {QStringLiteral("删除")},
        [self](int) {
            // The answer comes later, when the screen may be gone or the course unset, so both are
            // checked again.
            if (!self || !self->m_course)
                return;
            // This copy of the pointer keeps the course alive to the end of the handler, even if
            // m_course is replaced while the manager or the listeners run.
            const CourseModel::Ptr course = self->m_course;
            const auto manager = CourseManager::shareCourseManager();
            manager->deleteCourse(CourseIds::text(course->course_id), course->course_version);
            // The manager's lists are on their way to the disk before anyone hears of it.
            manager->saveToFile();
            NotificationCenter::defaultCenter()->post(QZNotiDownloadDelete, nullptr,
                                                      {{QStringLiteral("course_id"), course->course_id}});
            if (NavigationController *navigation = self->navigationController())
                navigation->popViewControllerAnimated(true);
        },
        nullptr);
}

// Does two things for a courseware that was read: marks the downloaded course's record, then
// queues one entry to be sent.
void OffLineCourseDetailController::courseWareReader(CourseWareReader *, const CourseWareModel::Ptr &courseWare)
{
    if (!courseWare || !m_course)
        return;
    // The mark goes on the record found by course and node id in the manager's downloaded courses,
    // not on the argument. With no such record the entry is still queued.
    if (const CourseWareModel::Ptr local =
            m_courseManager->courseWareInDownloadedCourseForCourseId(m_course->course_id, courseWare->node_id))
        local->has_read = true;
    // An entry already held for this course and node ends the call, so reading the same item twice
    // does not queue it twice. The read mark is set before this check and so does not depend on
    // it.
    if (m_courseWareManager->objectOfCourseId(m_course->course_id, courseWare->node_id))
        return;
    auto entry = ToSendCourseWare::create();
    entry->courseId = m_course->course_id;
    entry->nodeId = courseWare->node_id;
    m_courseWareManager->toSendCourseWares.append(entry);
    // The queue is written right after the append, so the file holds the new entry as well.
    m_courseWareManager->writeToFile();
}

void OffLineCourseDetailController::QZ_MediaPlayerControllerDidCancel(OldQZ_MediaPlayerController *player)
{
    // Playback stops before the player is dismissed. A null player skips only the stop; the
    // presented screen is closed all the same.
    if (player)
        player->stopPlay();
    dismissViewControllerAnimated(true);
}

void OffLineCourseDetailController::dismissReaderViewController(ReaderViewController *)
{
    dismissViewControllerAnimated(true);
}

// Finishing and cancelling a practice end alike here: both only dismiss the page, and no result is
// taken from the controller.
void OffLineCourseDetailController::practiseControllerDidFinish(PractiseController *)
{
    dismissViewControllerAnimated(true);
}

void OffLineCourseDetailController::practiseControllerDidCancel(PractiseController *)
{
    dismissViewControllerAnimated(true);
}
