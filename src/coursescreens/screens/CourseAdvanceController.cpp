/*
 * Shows a course's challenges as swipeable cards and sends the request that accepts one. setCourse
 * fills the task list, which the data source methods turn into cells; a cell's blocks lead back to
 * acceptChallenge or on to the host's enter block. A successful request marks the task as in
 * progress and then tells the host. A list set before the view loads is picked up by viewDidLoad.
 */
#include "coursescreens/screens/CourseAdvanceController.h"

#include "core/net/CommonErrorResInfo.h"
#include "course/data/CourseIds.h"
#include "coursescreens/data/ReqAcceptChallengeInfo.h"
#include "coursescreens/screens/CourseAdvanceViewCell.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewFlowLayout.h"

#include <cmath>

CourseAdvanceController::CourseAdvanceController(QObject *parent)
    : ViewController(parent)
{
}

CourseAdvanceController::~CourseAdvanceController() = default;

void CourseAdvanceController::viewDidLoad()
{
    ViewController::viewDidLoad();
    View *root = view();
    // Falls back to 375 while the view has no width, since a zero width would give empty cards.
    const double width = root->bounds().width() > 0 ? root->bounds().width() : 375;
    root->setFrame(QRectF(root->frame().topLeft(), QSizeF(width, kPageHeight)));
    auto *layout = new CollectionViewFlowLayout(this);
    layout->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::Horizontal);
    // Of the 220 page height, 24 goes to the page control, which leaves cards 196 high. Full width
    // and zero spacing make one card one page.
    layout->setItemSize(QSizeF(width, kPageHeight - 24));
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    m_collectionView = new CollectionView(QRectF(0, 0, width, kPageHeight - 24), layout);
    m_collectionView->setAutoresizingMask(View::FlexibleWidth);
    m_collectionView->setPagingEnabled(true);
    m_collectionView->registerNib([] { return new CourseAdvanceViewCell; }, CourseAdvanceViewCell::kReuseIdentifier);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    // The callbacks hold a QPointer, so one that fires after the controller is gone does nothing.
    QPointer<CourseAdvanceController> self(this);
    ScrollView::Delegate scrolling;
    scrolling.didEndDecelerating = [self](ScrollView *) {
        if (self)
            self->scrollViewDidEndDecelerating();
    };
    // The qualified name picks ScrollView's own setDelegate, apart from the collection delegate
    // set above.
    m_collectionView->ScrollView::setDelegate(this, scrolling);
    m_pageControl = new PageControl(QRectF(0, kPageHeight - 24, width, 24));
    m_pageControl->setAutoresizingMask(View::FlexibleWidth);
    m_pageControl->setPageIndicatorTintColor(QColor(183, 183, 183));
    m_pageControl->setCurrentPageIndicatorTintColor(QColor(40, 155, 98));
    // Pages change only by swiping the cards.
    m_pageControl->setEnabled(false);
    m_pageControl->setNumberOfPages(int(m_arrAdvanceTasks.size()));
    root->addSubview(m_collectionView);
    root->addSubview(m_pageControl);
}

void CourseAdvanceController::setCourse(const CourseModel::Ptr &course)
{
    m_course = course;
    setArrAdvanceTasks(course ? course->challenge_list() : QList<NewTaskModel::Ptr>());
}

void CourseAdvanceController::setArrAdvanceTasks(const QList<NewTaskModel::Ptr> &tasks)
{
    m_arrAdvanceTasks = tasks;
    // Before viewDidLoad there is no page control; it takes its count from the stored list later.
    if (m_pageControl)
        m_pageControl->setNumberOfPages(int(tasks.size()));
}

int CourseAdvanceController::numberOfItems(CollectionView *, int)
{
    return int(m_arrAdvanceTasks.size());
}

CollectionViewCell *CourseAdvanceController::cellForItem(CollectionView *collectionView, const IndexPath &indexPath)
{
    auto *cell = static_cast<CourseAdvanceViewCell *>(
        collectionView->dequeueReusableCell(CourseAdvanceViewCell::kReuseIdentifier, indexPath));
    // value() gives a null task for a row out of range, and acceptChallenge drops a null task.
    const NewTaskModel::Ptr task = m_arrAdvanceTasks.value(indexPath.row);
    QPointer<CourseAdvanceController> self(this);
    // Both blocks are set on each pass, so a reused cell acts on this row's task and not on its
    // former one.
    cell->setOnChallengeBlock([self, task] {
        if (self)
            self->acceptChallenge(task);
    });
    cell->setOnEnterBlock([self, task] {
        if (self && self->m_onEnterBlock)
            self->m_onEnterBlock(task);
    });
    cell->configWithTask(task);
    // A card can be used only when the course itself is passed; a null course leaves it disabled.
    cell->setEnabled(m_course && m_course->status.toLongLong() == CourseModel::kPassedStatus);
    return cell;
}

void CourseAdvanceController::scrollViewDidEndDecelerating()
{
    const double width = m_collectionView->bounds().width();
    if (width <= 0)
        return;
    // An offset of 750 at width 375 gives page 2, counted from zero.
    m_pageControl->setCurrentPage(int(std::floor(m_collectionView->contentOffset().x() / width)));
}

void CourseAdvanceController::acceptChallenge(const NewTaskModel::Ptr &task)
{
    if (!m_course || !task)
        return;
    auto request = ReqAcceptChallengeInfo::create();
    // An id without an integer value is sent as 0.
    request->course_id = CourseIds::integerValue(m_course->course_id).value_or(0);
    request->pass_type = task->pass_type;
    QPointer<CourseAdvanceController> self(this);
    request->setSuccBlock([self, task](RequestOperation *, const ResponseObject &) {
        if (!self)
            return;
        // Set before the host's block runs, so the host already sees the new state.
        task->pass_state = NewTaskModel::InProgress;
        if (self->m_onChallengeBlock)
            self->m_onChallengeBlock(task);
    });
    request->setErrorBlock([self](RequestOperation *, const ErrorInfoPtr &error) {
        if (self)
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
    });
    request->start();
}
