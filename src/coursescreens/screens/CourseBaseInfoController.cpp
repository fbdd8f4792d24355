/*
 * Shows the head of a course: picture, title, lecturer, rating, a study button and a foldable
 * description. loadView builds the parts, and loadCourseDataShowAll refills them, lays out what
 * depends on the description's height and ends with a size report to the host's block.
 * m_showAllDesc remembers whether the text is unfolded, so viewWillAppear and reloadData keep the
 * reader's choice. Taps lead to a courseware, the full description or the evaluation screen.
 */
#include "coursescreens/screens/CourseBaseInfoController.h"

#include "course/data/CourseManager.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringContent.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/ViewTap.h"
#include "toolkit/widget/VRStarRatingView.h"

#include <QUrl>

namespace {

constexpr double kBaseInfoPageWidth = 375;
// Leaves 10 below the study button, which spans 115 to 155.
constexpr double kBaseInfoDescTop = 165;
constexpr double kBaseInfoSideMargin = 15;

} // namespace

CourseBaseInfoController::CourseBaseInfoController(QObject *parent)
    : ViewController(parent)
{
}

CourseBaseInfoController::~CourseBaseInfoController() = default;

void CourseBaseInfoController::loadView()
{
    auto *root = new View(QRectF(0, 0, kBaseInfoPageWidth, 220));
    root->setBackgroundColor(Qt::white);
    m_vBackground = new View(root->bounds());
    m_vBackground->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_vBackground->setBackgroundColor(Qt::white);
    m_vContainer = new View(root->bounds());
    m_vContainer->setAutoresizingMask(View::FlexibleWidth);

    m_mgvThumbnail = new ImageView(QRectF(kBaseInfoSideMargin, 15, 120, 90));
    m_mgvThumbnail->setContentMode(View::ContentMode::ScaleAspectFill);
    m_mgvThumbnail->setClipsToBounds(true);
    // The picture ends at 15 + 120 = 135, so the text column starts 10 after it and is 375 - 145 -
    // 15 = 215 wide.
    const double column = 145;
    const double columnWidth = kBaseInfoPageWidth - column - kBaseInfoSideMargin;
    m_lblCourseTitle = new Label(QRectF(column, 15, columnWidth, 22));
    m_lblCourseTitle->setFont(Font::boldSystemFont(16));
    m_lblCourseTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblLecturer = new Label(QRectF(column, 41, columnWidth, 18));
    m_lblCourseType = new Label(QRectF(column, 61, columnWidth, 18));
    for (Label *label : {m_lblLecturer, m_lblCourseType}) {
        label->setFont(Font::systemFont(13));
        label->setTextColor(AppColor::colorWithHexString(QStringLiteral("#888888")));
    }
    m_vStarRating = new VRStarRatingView(QRectF(column, 85, 80, 16));
    // The hint reaches to the page's edge, whole beside the stars.
    const double hintLeft = column + 84;
    // Starts at 145 + 84 = 229 and is 375 - 229 - 4 = 142 wide.
    m_lblEvaluationState = new Label(QRectF(hintLeft, 84, kBaseInfoPageWidth - hintLeft - 4, 18));
    m_lblEvaluationState->setText(QStringLiteral("课程已通过，快去评价吧"));
    m_lblEvaluationState->setAccessibilityLabel(m_lblEvaluationState->text());
    m_lblEvaluationState->setFont(Font::systemFont(12));
    m_lblEvaluationState->setTextColor(AppColor::colorWithHexString(QStringLiteral("#f3a327")));
    // Stays hidden until loadCourseDataShowAll finds the course passed and not yet evaluated.
    m_lblEvaluationState->setHidden(true);

    m_btnQuickLearning = new Button(QRectF(kBaseInfoSideMargin, 115, kBaseInfoPageWidth - 2 * kBaseInfoSideMargin, 40));
    m_btnQuickLearning->setTitleColor(Qt::white);
    m_btnQuickLearning->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_btnQuickLearning->setCornerRadius(4);
    m_btnQuickLearning->addTarget(this, Control::TouchUpInside, [this](Control *) { actionQuickLearning(); });

    // The height starts at 0 because the text decides it; ifShowAllDesc reads 0 as nothing to
    // unfold.
    m_lblCourseDesc = new Label(QRectF(kBaseInfoSideMargin, kBaseInfoDescTop, kBaseInfoPageWidth - 2 * kBaseInfoSideMargin, 0));
    m_lblCourseDesc->setFont(Font::systemFont(14));
    m_lblCourseDesc->setTextColor(AppColor::colorWithHexString(QStringLiteral("#555555")));
    m_lblCourseDesc->setNumberOfLines(collapsedLines);
    m_btnMore = new Button(QRectF(kBaseInfoPageWidth - kBaseInfoSideMargin - 60, kBaseInfoDescTop, 60, 24));
    m_btnMore->setTitle(QStringLiteral("更多"));
    m_btnMore->setAccessibilityLabel(QStringLiteral("更多"));
    m_btnMore->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_btnMore->addTarget(this, Control::TouchUpInside, [this](Control *) { actionMoreDesc(); });

    // The casts give the braced list a single element type, so parts of different classes can
    // share the loop.
    for (View *view : {static_cast<View *>(m_mgvThumbnail), static_cast<View *>(m_lblCourseTitle),
                       static_cast<View *>(m_lblLecturer), static_cast<View *>(m_lblCourseType),
                       static_cast<View *>(m_vStarRating), static_cast<View *>(m_lblEvaluationState),
                       static_cast<View *>(m_btnQuickLearning), static_cast<View *>(m_lblCourseDesc),
                       static_cast<View *>(m_btnMore)})
        m_vContainer->addSubview(view);
    root->addSubview(m_vBackground);
    root->addSubview(m_vContainer);
    setView(root);
}

void CourseBaseInfoController::viewDidLoad()
{
    ViewController::viewDidLoad();
    ViewTap::addTapGesWithTarget(m_lblCourseDesc, this, [this](GestureRecognizer *) { handleTap(); });
    ViewTap::addTapGesWithTarget(m_lblEvaluationState, this, [this](GestureRecognizer *) { actionComment(); });
    m_showAllDesc = false;
    loadCourseDataShowAll(false);
}

void CourseBaseInfoController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Refilled on each appearance, so a pass state or last courseware that changed while another
    // screen was on top shows on return.
    loadCourseDataShowAll(m_showAllDesc);
}

void CourseBaseInfoController::reloadData()
{
    loadCourseDataShowAll(m_showAllDesc);
}

void CourseBaseInfoController::loadCourseDataShowAll(bool showAll)
{
    // Makes sure the view is built, so the label pointers are set even when reloadData comes
    // before the screen is shown.
    view();
    if (!m_course)
        return;
    m_lblCourseTitle->setText(m_course->course_name);
    m_lblLecturer->setText(m_course->lecturer_name);
    m_lblCourseType->setText(m_course->course_type_name);
    for (Label *label : {m_lblCourseTitle, m_lblLecturer, m_lblCourseType})
        label->setAccessibilityLabel(label->text());
    ImageViewLoading::setImageWithURL(m_mgvThumbnail, QUrl(m_course->thumbnail_url), QStringLiteral("courses_pictures"));
    m_vStarRating->setUserInteractionEnabled(false);
    m_vStarRating->setStarLevel(m_course->star_level.toFloat(), true);
    setQuickLearningTitle();

    const bool blank = StringContent::isEmpty(m_course->course_info);
    const QString desc = blank ? QStringLiteral("暂无课程介绍") : m_course->course_info;
    m_lblCourseDesc->setText(desc);
    m_lblCourseDesc->setAccessibilityLabel(desc);
    // 0 lifts the line limit. This has to come before sizeThatFits, which would otherwise measure
    // with the former fold state.
    m_lblCourseDesc->setNumberOfLines(showAll ? 0 : collapsedLines);
    const double width = m_vContainer->bounds().width() - 2 * kBaseInfoSideMargin;
    const QSizeF fitting = m_lblCourseDesc->sizeThatFits(QSizeF(width, 0));
    m_lblCourseDesc->setFrame(QRectF(kBaseInfoSideMargin, kBaseInfoDescTop, width, fitting.height()));

    const NewTaskModel::Ptr passWay = m_course->pass_way();
    const bool passed = passWay && passWay->pass_state == NewTaskModel::Passed;
    // The hint needs both a passed course and no evaluation yet; a course without a pass way
    // counts as not passed.
    m_lblEvaluationState->setHidden(!(passed && !m_course->evaluation_state));

    // Compares the description's frame with its text, so both must already be set at this point.
    m_btnMore->setHidden(ifShowAllDesc());
    const QRectF desc_frame = m_lblCourseDesc->frame();
    QRectF more = m_btnMore->frame();
    more.moveTop(desc_frame.bottom() + 5);
    m_btnMore->setFrame(more);
    // A description 60 high ends at 225. With the button at 230 to 254 the container becomes 259
    // high; without it, 235.
    const double height = m_btnMore->isHidden() ? desc_frame.bottom() + 10 : more.bottom() + 5;
    QRectF container = m_vContainer->frame();
    container.setHeight(height);
    m_vContainer->setFrame(container);
    // Comes last, because it reports the container size that was just set.
    updateViewControllerFrame();
}

// Tells whether the description is shown in full, by comparing its present height with the height
// its text needs. A shown height of 50 against a needed 80 gives false, so the button appears.
bool CourseBaseInfoController::ifShowAllDesc() const
{
    const double shown = m_lblCourseDesc->bounds().height();
    // With no height or no course there is nothing to unfold, so the button is hidden and a tap on
    // the text does nothing.
    if (shown == 0 || !m_course)
        return true;
    // A blank description shows its stand-in text, which is what has to fit.
    return shown >= LabelSize::sizeWithText(m_lblCourseDesc, m_lblCourseDesc->text()).height();
}

void CourseBaseInfoController::actionQuickLearning()
{
    if (!m_course)
        return;
    // A null result means there is no courseware to open, and the user gets a notice instead.
    if (const CourseWareModel::Ptr next = m_course->firstUnReadCourseWare()) {
        if (m_quickLearning)
            m_quickLearning(next);
    } else {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("该课程下暂无学习课件"));
    }
    // Runs after the block, since opening a courseware may change the record the title is taken
    // from.
    setQuickLearningTitle();
}

void CourseBaseInfoController::actionMoreDesc()
{
    // Stored as well as passed on, so later reloads keep the text unfolded.
    m_showAllDesc = true;
    loadCourseDataShowAll(true);
}

void CourseBaseInfoController::actionComment()
{
    // The evaluation screen comes from a hook held by CourseDetailController; an unset hook or a
    // null screen ends the tap without a message.
    const auto &open = CourseDetailController::challengeScreens().evaluationList;
    ViewController *screen = open ? open(m_course) : nullptr;
    if (!screen)
        return;
    // Without a navigation controller nothing takes over the new screen, so it is deleted here.
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(screen, true);
    else
        delete screen;
}

void CourseBaseInfoController::handleTap()
{
    // A tap on the text does the same as the button, but only while part of the text is still
    // folded away.
    if (!ifShowAllDesc())
        actionMoreDesc();
}

void CourseBaseInfoController::setQuickLearningTitle()
{
    // Reads m_course without a check, so callers must make sure there is a course first. A
    // recorded last courseware gives 继续学习, otherwise the title is 开始学习.
    const auto addition = CourseManager::shareCourseManager()->additionOfCourseId(m_course->course_id);
    const QString title = addition && addition->lastCourseWare ? QStringLiteral("继续学习") : QStringLiteral("开始学习");
    m_btnQuickLearning->setTitle(title);
    m_btnQuickLearning->setAccessibilityLabel(title);
}

void CourseBaseInfoController::updateViewControllerFrame()
{
    // Adds 10 of space below the container: a height of 259 is reported as 269.
    if (m_onCalculateFrameBlock)
        m_onCalculateFrameBlock(m_vContainer->bounds().width(), m_vContainer->bounds().height() + 10);
}
