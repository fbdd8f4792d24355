#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/controllers/ViewController.h"

#include <functional>

class Button;
class ImageView;
class Label;
class VRStarRatingView;

// The top of a course detail: the course's picture, name, lecturer, type and rating, its
// description (four lines until expanded), the evaluation hint of a passed course and the
// quick-learning button. It tells its host how tall its content is.
class CourseBaseInfoController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseBaseInfoController)

public:
    using QuickLearningBlock = std::function<void(const CourseWareModel::Ptr &courseWare)>;
    using FrameBlock = std::function<void(double width, double height)>;
    // Lines of a collapsed description.
    static constexpr int collapsedLines = 4;

    explicit CourseBaseInfoController(QObject *parent = nullptr);
    ~CourseBaseInfoController() override;

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }
    QuickLearningBlock quickLearning() const { return m_quickLearning; }
    void setQuickLearning(QuickLearningBlock block) { m_quickLearning = std::move(block); }
    FrameBlock onCalculateFrameBlock() const { return m_onCalculateFrameBlock; }
    void setOnCalculateFrameBlock(FrameBlock block) { m_onCalculateFrameBlock = std::move(block); }
    // Whether the description was expanded; once expanded it stays so.
    bool isDescExpanded() const { return m_showAllDesc; }

    // Refills the page as it stands (collapsed or expanded).
    void reloadData();
    void loadCourseDataShowAll(bool showAll);
    // Whether the whole description shows in the label as it is now.
    bool ifShowAllDesc() const;
    void actionQuickLearning();
    void actionMoreDesc();
    // Opens the course's evaluations.
    void actionComment();
    void handleTap();

    ImageView *mgvThumbnail() const { return m_mgvThumbnail; }
    Label *lblCourseTitle() const { return m_lblCourseTitle; }
    Label *lblLecturer() const { return m_lblLecturer; }
    Label *lblCourseType() const { return m_lblCourseType; }
    VRStarRatingView *vStarRating() const { return m_vStarRating; }
    View *vContainer() const { return m_vContainer; }
    Button *btnQuickLearning() const { return m_btnQuickLearning; }
    Label *lblCourseDesc() const { return m_lblCourseDesc; }
    Label *lblEvaluationState() const { return m_lblEvaluationState; }
    Button *btnMore() const { return m_btnMore; }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setQuickLearningTitle();
    void updateViewControllerFrame();

    CourseModel::Ptr m_course;
    QuickLearningBlock m_quickLearning;
    FrameBlock m_onCalculateFrameBlock;
    bool m_showAllDesc = false;
    ImageView *m_mgvThumbnail = nullptr;
    Label *m_lblCourseTitle = nullptr;
    Label *m_lblLecturer = nullptr;
    Label *m_lblCourseType = nullptr;
    VRStarRatingView *m_vStarRating = nullptr;
    View *m_vContainer = nullptr;
    Button *m_btnQuickLearning = nullptr;
    View *m_vBackground = nullptr;
    Label *m_lblCourseDesc = nullptr;
    Label *m_lblEvaluationState = nullptr;
    Button *m_btnMore = nullptr;
};
