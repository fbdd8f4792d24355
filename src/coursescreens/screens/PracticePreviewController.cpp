/*
 * Shows how far a practice task has come and starts its runs. The page first draws what the task
 * record holds, then asks the service; each answer passes through tryToUpdateTask into the record
 * before a configUI method draws it. The enter button pushes the exercise page, with a restart
 * request first if a finished round has been drawn since the last restart. The result of that page
 * triggers a new load, which onFinishExercise sorts into going on, done or leaving. Course and
 * task must be set before the view loads, because loading returns at once without them.
 */
#include "coursescreens/screens/PracticePreviewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "coursescreens/data/ReqExerciseInfo.h"
#include "coursescreens/data/ReqUpdateStateInfo.h"
#include "coursescreens/screens/EvaluateEntrance.h"
#include "coursescreens/screens/ExerciseViewController.h"
#include "coursescreens/screens/QuestionCountView.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerCallback.h"
#include "toolkit/widget/LabelRawordColor.h"

namespace {

// A missing or non-numeric field reads as 0. The 'g' format drops trailing zeros, so 3.0 becomes
// "3" and 2.5 stays "2.5".
QString practiceCountText(const QJsonValue &value)
{
    return QString::number(value.toDouble(), 'g', 12);
}

QString practiceCountText(double value)
{
    return QString::number(value, 'g', 12);
}

// Going through QVariant accepts the state both as a number and as a numeric string; a missing
// field counts as 0.
bool practiceAnswerPassed(const QJsonObject &answer)
{
    return answer.value(QStringLiteral("pass_state")).toVariant().toLongLong() == NewTaskModel::Passed;
}

// The flag may come as a bool, a number or a string: true, 1 and "1" count as finished, while
// false, 0, "0" and a missing field do not.
bool practiceAnswerFinished(const QJsonObject &answer)
{
    return answer.value(QStringLiteral("finish_state")).toVariant().toBool();
}

// The instructions laid over the preview; a tap on its button takes it away.
View *makePracticeInstructions(const QRectF &bounds)
{
    auto *overlay = new View(bounds);
    overlay->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    overlay->setBackgroundColor(QColor(0, 0, 0, 160));
    // With bounds 375 wide the panel is 315 wide and its text 285. The text ends at 225, above the
    // button, which spans 240 to 280 of the panel's 300.
    auto *panel = new View(QRectF(30, 110, bounds.width() - 60, 300));
    panel->setBackgroundColor(Qt::white);
    panel->setCornerRadius(8);
    auto *text = new Label(QRectF(15, 15, panel->frame().width() - 30, 210));
    text->setNumberOfLines(0);
    text->setFont(Font::systemFont(14));
    text->setText(QStringLiteral("练习说明\n\n每轮练习包含若干道题，答完本轮全部题目即完成一遍练习。\n"
                                 "完成任务要求的遍数即可通过挑战；按天计的任务需每天完成当天的遍数。\n"
                                 "练习中途退出，下次进入可继续作答。"));
    auto *close = new Button(QRectF(15, 240, panel->frame().width() - 30, 40));
    close->setTitle(QStringLiteral("知道了"));
    close->setTitleColor(QColor(54, 162, 108));
    close->setAccessibilityLabel(close->currentTitle());
    // The handler holds the overlay weakly, so a further tap after it has gone finds null and does
    // nothing.
    QPointer<View> guard(overlay);
    close->addTarget(overlay, Control::TouchUpInside, [guard](Control *) {
        if (guard) {
            guard->removeFromSuperview();
            // Deletion waits for the event loop because this handler still runs inside a button
            // that belongs to the overlay.
            guard->deleteLater();
        }
    });
    panel->addSubview(text);
    panel->addSubview(close);
    overlay->addSubview(panel);
    return overlay;
}

} // namespace

PracticePreviewController::PracticePreviewController(QObject *parent)
    : ViewController(parent)
{
}

PracticePreviewController::~PracticePreviewController() = default;

void PracticePreviewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("习题练习"));
    View *root = view();
    root->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f5f5f5")));
    // A root view that has no width yet is laid out for 375; the flexible masks let the full-width
    // parts follow a later resize.
    const double width = root->bounds().width() > 0 ? root->bounds().width() : 375;
    m_lblTodayTaskDesc = new Label(QRectF(20, 30, width - 40, 26));
    m_lblTodayTaskDesc->setFont(Font::boldSystemFont(18));
    m_lblTodayTaskDone = new Label(QRectF(20, 64, width - 40, 22));
    m_lblTodayTaskDone->setFont(Font::systemFont(15));
    m_lblTodayTaskDone->setTextAlignment(Qt::AlignCenter);
    m_lblTodayTaskDone->setAutoresizingMask(View::FlexibleWidth);
    // Margins of 20 at both sides and 20 between the tiles take 60. At width 375 each tile is
    // 157.5 wide, and the second starts at 197.5 and ends at 355.
    const double tileWidth = (width - 60) / 2;
    m_questionToDo = new QuestionCountView(QStringLiteral("待完成题数"), QRectF(20, 110, tileWidth, 80));
    m_questionTotal = new QuestionCountView(QStringLiteral("本轮总题数"), QRectF(40 + tileWidth, 110, tileWidth, 80));
    m_btnEnter = new Button(QRectF(20, 220, width - 40, 44));
    m_btnEnter->setAutoresizingMask(View::FlexibleWidth);
    m_btnEnter->setTitle(QStringLiteral("开始练习"));
    m_btnEnter->setTitleColor(Qt::white);
    m_btnEnter->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289B62")));
    m_btnEnter->setCornerRadius(4);
    m_btnEnter->setAccessibilityLabel(m_btnEnter->currentTitle());
    m_btnEnter->addTarget(this, Control::TouchUpInside, [this](Control *) { actionEnter(); });
    m_btnHelper = new Button(QRectF(20, 276, width - 40, 32));
    m_btnHelper->setAutoresizingMask(View::FlexibleWidth);
    m_btnHelper->setTitle(QStringLiteral("练习说明"));
    m_btnHelper->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289B62")));
    m_btnHelper->setAccessibilityLabel(m_btnHelper->currentTitle());
    m_btnHelper->addTarget(this, Control::TouchUpInside, [this](Control *) { actionHelper(); });
    for (View *part : std::initializer_list<View *>{m_lblTodayTaskDesc, m_lblTodayTaskDone, m_questionToDo,
                                                    m_questionTotal, m_btnEnter, m_btnHelper})
        root->addSubview(part);

    // Draws the stored progress at once, so the page has text while the request runs and keeps it
    // if the request fails.
    configUI_Task(m_task, false);
    QPointer<PracticePreviewController> self(this);
    loadDataOnSuc([self](const QJsonObject &answer) {
        if (!self)
            return;
        // Finished for today and passed for good share the done view; configUI_Done picks the
        // wording from the pass state.
        if (practiceAnswerFinished(answer) || practiceAnswerPassed(answer))
            self->configUI_Done(answer);
        else
            self->configUI_Doing(answer);
    });
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

// Asks for the state of this course's practice at the task's pass level. The continuation runs
// after the task record is updated, and not at all when the course or task is missing, the request
// fails or the page has gone.
void PracticePreviewController::loadDataOnSuc(ExerciseInfoBlock continuation)
{
    if (!m_course || !m_task)
        return;
    auto request = ReqExerciseInfo::create();
    // An id that has no integer value is sent as 0.
    request->course_id = CourseIds::integerValue(m_course->course_id).value_or(0);
    request->pass_level = m_task->pass_level;
    QPointer<PracticePreviewController> self(this);
    request->setSuccBlock([self, continuation](RequestOperation *, const ResponseObject &object) {
        if (!self)
            return;
        const QJsonObject answer = object.json().toObject();
        self->tryToUpdateTask(answer);
        if (continuation)
            continuation(answer);
    });
    request->setErrorBlock([self](RequestOperation *, const ErrorInfoPtr &error) {
        if (self)
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
    });
    request->start();
}

// Copies the answer's counts into the task record. The answer's finish_learn_num is the number of
// runs asked for and today_finish_num the number done, so with 3 and 1 a task of type 1 or 2 ends
// with total_learn_num 3 and finish_learn_num 1. A daily task keeps the same pair in its today
// fields.
void PracticePreviewController::tryToUpdateTask(const QJsonObject &answer)
{
    if (!m_task)
        return;
    const double todayFinish = answer.value(QStringLiteral("today_finish_num")).toDouble();
    const double finishLearn = answer.value(QStringLiteral("finish_learn_num")).toDouble();
    if (m_task->learning_type == 1 || m_task->learning_type == 2) {
        m_task->finish_learn_num = todayFinish;
        m_task->total_learn_num = finishLearn;
    } else if (m_task->learning_type == NewTaskModel::Daily) {
        m_task->today_finish_num = todayFinish;
        m_task->today_learn_num = finishLearn;
    }
    // The pass state only moves towards passed here; an answer without a pass leaves the stored
    // state alone.
    if (practiceAnswerPassed(answer)) {
        // Only the pass way passes the course; an advanced practice passes itself alone.
        if (m_course && m_course->isPassWayTask(m_task))
            m_course->pass();
        m_task->pass_state = NewTaskModel::Passed;
    }
}

// Draws from the task record alone, without an answer. It does nothing before viewDidLoad has made
// the labels, or without a task.
void PracticePreviewController::configUI_Task(const NewTaskModel::Ptr &task, bool)
{
    if (!task || !m_lblTodayTaskDesc)
        return;
    if (task->pass_state == NewTaskModel::Passed) {
        m_lblTodayTaskDesc->setText(QStringLiteral("太棒了！已经完成今日学习目标"));
        m_lblTodayTaskDone->setHidden(true);
        // The record holds no question counts, so a passed task shows blanks until an answer
        // supplies them.
        m_questionToDo->lblQuestionCount()->setText(QStringLiteral("  "));
        m_questionTotal->lblQuestionCount()->setText(QStringLiteral("  "));
    } else {
        m_lblTodayTaskDone->setHidden(false);
        if (task->learning_type == 1 || task->learning_type == 2) {
            m_lblTodayTaskDone->setText(QStringLiteral("已完成%1遍").arg(practiceCountText(task->finish_learn_num)));
            m_lblTodayTaskDesc->setText(QStringLiteral("需要完成%1遍练习").arg(practiceCountText(task->total_learn_num)));
        } else if (task->learning_type == NewTaskModel::Daily) {
            m_lblTodayTaskDesc->setText(QStringLiteral("今天需学习%1遍练习").arg(practiceCountText(task->today_learn_num)));
            m_lblTodayTaskDone->setText(QStringLiteral("已完成%1遍").arg(practiceCountText(task->today_finish_num)));
        }
        LabelRawordColor::coloringNumber(m_lblTodayTaskDone, QColor(0xFD, 0xBE, 0x59));
        LabelRawordColor::coloringNumber(m_lblTodayTaskDesc, QColor(0x28, 0x9B, 0x62));
    }
    // The goal text has changed, and its frame was fitted to the old one.
    centreGoalLine();
}

// Draws a run still open: the goal and runs done from the task record, the question counts from
// the answer.
void PracticePreviewController::configUI_Doing(const QJsonObject &answer)
{
    if (!m_lblTodayTaskDesc)
        return;
    m_lblTodayTaskDone->setHidden(false);
    m_lblTodayTaskDesc->setText(
        QStringLiteral("今天需要完成%1遍练习").arg(practiceCountText(answer.value(QStringLiteral("finish_learn_num")))));
    centreGoalLine();
    // For the learning types it knows, this replaces the goal text set above with one from the
    // record; otherwise the text from the answer stays. It must run before the counts are written,
    // since its passed branch blanks them.
    configUI_Task(m_task, false);
    m_questionToDo->lblQuestionCount()->setText(practiceCountText(answer.value(QStringLiteral("to_do_num"))));
    m_questionTotal->lblQuestionCount()->setText(practiceCountText(answer.value(QStringLiteral("total_exercise_num"))));
}

// Draws a finished round or a passed task, marks the next run as needing a restart, and on a pass
// opens the evaluation if it has not been shown for this course.
void PracticePreviewController::configUI_Done(const QJsonObject &answer)
{
    if (!m_lblTodayTaskDesc)
        return;
    // From here a tap on the enter button asks for a restart first; only a successful restart
    // clears the flag.
    m_ifCurrentRoundFinished = true;
    m_lblTodayTaskDone->setHidden(true);
    const bool passed = practiceAnswerPassed(answer);
    // The preview's own task takes the state; the course's pass way only when it is that
    // task, so that an advanced practice never overwrites the pass way's state.
    if (m_task)
        m_task->pass_state = answer.value(QStringLiteral("pass_state")).toVariant().toULongLong();
    m_lblTodayTaskDesc->setText(passed ? QStringLiteral("恭喜您！完成该任务") : QStringLiteral("太棒了！已经完成今日学习目标"));
    centreGoalLine();
    m_questionToDo->lblQuestionCount()->setText(practiceCountText(answer.value(QStringLiteral("to_do_num"))));
    m_questionTotal->lblQuestionCount()->setText(practiceCountText(answer.value(QStringLiteral("total_exercise_num"))));
    if (!passed || !m_course)
        return;
    const auto extras = CourseManager::shareCourseManager()->additionOfCourseId(m_course->course_id);
    if (extras && !extras->haveShownEvaluation) {
        // Set before the evaluation opens, so that drawing the done state again, as a reload does,
        // cannot open it twice.
        extras->haveShownEvaluation = true;
        EvaluateEntrance::enterWithCourse(m_course, this);
    }
}

// Fits the goal label to its text and centres it in its parent, keeping its top edge. It is called
// after each change of that text.
void PracticePreviewController::centreGoalLine()
{
    View *parent = m_lblTodayTaskDesc->superview();
    if (!parent)
        return;
    const double room = parent->bounds().width() - 40;
    const QSizeF fitted = m_lblTodayTaskDesc->sizeThatFits(QSizeF(room, 1e6));
    QRectF frame = m_lblTodayTaskDesc->frame();
    // The width stops at the room between the 20 margins and the height never shrinks. In a parent
    // 375 wide, a text of 200 by 22 in a frame 26 high becomes 200 by 26 with its left edge at
    // 87.5.
    frame.setSize(QSizeF(std::min(fitted.width(), room), std::max(fitted.height(), frame.height())));
    frame.moveLeft((parent->bounds().width() - frame.width()) / 2);
    m_lblTodayTaskDesc->setFrame(frame);
}

void PracticePreviewController::actionEnter()
{
    if (m_restarting)
        return;
    // An unfinished run is continued as it stands; a finished one has to be reset by the service
    // before the exercise page opens.
    if (!m_ifCurrentRoundFinished) {
        onPracticeStart();
        return;
    }
    QPointer<PracticePreviewController> self(this);
    reStartPractice([self] {
        if (self)
            self->onPracticeStart();
    });
}

// Asks the service to reset the run and calls the block only on success. Without a course or task
// it returns without calling it.
void PracticePreviewController::reStartPractice(std::function<void()> then)
{
    if (!m_course || !m_task)
        return;
    auto request = ReqUpdateStateInfo::create();
    request->course_id = CourseIds::integerValue(m_course->course_id).value_or(0);
    request->pass_level = m_task->pass_level;
    // Raised before the request starts, so that taps cannot send a second restart; both reply
    // blocks lower it, or the enter button would stay dead.
    m_restarting = true;
    QPointer<PracticePreviewController> self(this);
    request->setSuccBlock([self, then](RequestOperation *, const ResponseObject &) {
        if (!self)
            return;
        self->m_restarting = false;
        self->m_ifCurrentRoundFinished = false;
        if (then)
            then();
    });
    // A failed restart shows nothing; the restart stays due.
    request->setErrorBlock([self](RequestOperation *, const ErrorInfoPtr &) {
        if (self)
            self->m_restarting = false;
    });
    request->start();
}

void PracticePreviewController::onPracticeStart()
{
    NavigationController *navigation = navigationController();
    if (!navigation || !m_course || !m_task)
        return;
    auto *exercise = new ExerciseViewController;
    exercise->setCourse_id(m_course->course_id);
    exercise->setPassLevel(m_task->pass_level);
    QPointer<PracticePreviewController> self(this);
    // The result's own values are ignored: whatever the exercise page reports, the state is read
    // again from the service.
    ViewControllerCallback::setOnResult(exercise, [self](bool, const QVariant &) {
        if (!self)
            return;
        self->loadDataOnSuc([self](const QJsonObject &answer) {
            if (self)
                self->onFinishExercise(answer);
        });
    });
    navigation->pushViewController(exercise, true);
}

// Decides what follows a visit to the exercise page. A daily task stays here with the done view
// once passed, leaves when only today's share is finished, and otherwise shows its progress. Other
// tasks go by the pass alone.
void PracticePreviewController::onFinishExercise(const QJsonObject &answer)
{
    const bool passed = practiceAnswerPassed(answer);
    const bool finished = practiceAnswerFinished(answer);
    if (m_task && m_task->learning_type == NewTaskModel::Daily) {
        if (passed)
            configUI_Done(answer);
        else if (finished)
            onPracticeFinishOnce(answer);
        else
            configUI_Doing(answer);
        return;
    }
    if (!passed) {
        configUI_Doing(answer);
        return;
    }
    // The finish is reported first; the second load then redraws the page and, through
    // configUI_Done, may offer the evaluation. The guard covers a page that is gone by the time
    // the answer comes.
    onPracticeFinishOnce(answer);
    QPointer<PracticePreviewController> self(this);
    loadDataOnSuc([self](const QJsonObject &again) {
        if (!self)
            return;
        if (practiceAnswerPassed(again))
            self->configUI_Done(again);
        else
            self->configUI_Doing(again);
    });
}

void PracticePreviewController::onPracticeFinishOnce(const QJsonObject &answer)
{
    if (m_task && m_task->learning_type == NewTaskModel::Daily)
        VXProgressHUD::showSuccessWithStatus(QStringLiteral("您已完成今日任务"));
    // The record takes the answer before the finish is reported, so whoever receives the result
    // can already read the new counts and state.
    tryToUpdateTask(answer);
    ViewControllerCallback::finishOK(this);
}

void PracticePreviewController::actionHelper()
{
    View *root = view();
    View *overlay = makePracticeInstructions(root->bounds());
    // The guarded pointer turns null by itself once the overlay's button has deleted it.
    m_instructionsView = overlay;
    root->addSubview(overlay);
}

// Going back reports the same OK as a completed practice, so the receiver cannot tell from the
// result whether a run was done.
void PracticePreviewController::autoBackBarItem_actionBack(QObject *)
{
    ViewControllerCallback::finishOK(this);
}
