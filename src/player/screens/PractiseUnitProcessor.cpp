/*
 * Shows the questions of a practice courseware as a practice page and takes the submission back.
 * Starting the processor leads to showTrainCourseWare(), which offline uses the questions stored
 * in the record and online fetches the node's resources first. Both ways end in buildPractice(),
 * which makes the page through the hook and wires onSubmit() into it. Callbacks hold guarded
 * pointers, so an answer that comes after the processor is gone is dropped.
 */
#include "player/screens/PractiseUnitProcessor.h"

#include "core/config/AppConfig.h"
#include "course/data/records/CourseModel.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/PointerActivity.h"
#include "player/screens/PlayerScreenHooks.h"
#include "toolkit/alert/AlertViewTovak.h"

namespace {

// The questions of the first practice block, when it has any.
std::optional<QVariantList> firstPracticeQuestions(const CourseNodeResourceResInfo *node)
{
    // Only the first block counts: if it is null or has no questions, later blocks are not
    // searched. A null node is accepted too, so a failed cast can be passed straight in.
    if (!node || node->exercise_data.isEmpty() || !node->exercise_data.first())
        return std::nullopt;
    const QVariantList list = node->exercise_data.first()->exercise_list;
    if (list.isEmpty())
        return std::nullopt;
    return list;
}

} // namespace

PractiseUnitProcessor::PractiseUnitProcessor(QObject *parent)
    : VisualUnitProcessor(parent)
{
    // The practice page takes every tap itself, so no tap on the picture brings faded bars
    // back as it does for the other coursewares: a move or a press of the mouse anywhere
    // does, as a key does.
    connect(new PointerActivity(this), &PointerActivity::acted, this, [this] {
        if (barsHidden())
            showBarsForSeconds();
    });
}

PractiseUnitProcessor::~PractiseUnitProcessor() = default;

void PractiseUnitProcessor::startProcess()
{
    VisualUnitProcessor::startProcess();
    showTrainCourseWare(courseWare());
}

ViewController *PractiseUnitProcessor::buildPractice(const std::shared_ptr<CourseWareModel> &ware,
                                                     const QVariantList &exercises,
                                                     const std::optional<QVariantMap> &mapping)
{
    const auto &open = PlayerScreenHooks::shared().practicePage;
    if (!open)
        return nullptr;
    PracticePage page = PracticePage::ofCourseWare(*ware, exercises, mapping, course(), this);
    // The page keeps this callback, so it holds a guarded pointer: a submission after the
    // processor is deleted does nothing.
    QPointer<PractiseUnitProcessor> self(this);
    page.onSubmit = [self] {
        if (self)
            self->onSubmit();
    };
    return open(page);
}

void PractiseUnitProcessor::showTrainCourseWare(const std::shared_ptr<CourseWareModel> &ware)
{
    if (!ware)
        return;
    const bool reachable = AppConfig::sharedConfig()->isReachAble();
    const auto *node = dynamic_cast<const CourseNodeResourceResInfo *>(ware.get());
    // Stored questions serve only without a network. When it is reachable, even a record that
    // carries questions goes on to the fetch below.
    if (node && !reachable) {
        const auto questions = firstPracticeQuestions(node);
        if (!questions) {
            AlertViewTovak::alert(QStringLiteral("本课程暂无在线练习"));
            return;
        }
        // Without a course the page gets an empty mapping, not an absent one; the online path
        // passes none at all.
        const QVariantMap mapping = course() ? course()->urlMapping() : QVariantMap();
        if (ViewController *page = buildPractice(ware, *questions, mapping))
            setProcessViewController(page);
        return;
    }
    if (!reachable) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("网络不可用，请检查网络设置"));
        showDownloadErrorView();
        return;
    }
    if (!course())
        return;
    QPointer<PractiseUnitProcessor> self(this);
    // The callbacks capture `ware` by value, which keeps the record alive through the request and
    // the delay after it.
    course()->fetchCourseResourceWithNodeID(
        ware->node_id,
        [self, ware](RequestOperation *, const ResponseObject &answer) {
            if (!self)
                return;
            const auto fetched = answer.as<CourseNodeResourceResInfo>();
            const auto questions = firstPracticeQuestions(fetched.get());
            if (!questions) {
                AlertViewTovak::alert(QStringLiteral("本课程暂无在线练习"));
                return;
            }
            // Copied because `questions` ends with this callback, while the delayed block runs
            // kShowDelaySeconds (0.5 s) later.
            const QVariantList list = *questions;
            Delayed::performAfter(self, kShowDelaySeconds, [self, ware, list] {
                if (!self)
                    return;
                if (ViewController *page = self->buildPractice(ware, list, std::nullopt))
                    self->setProcessViewController(page);
            });
        },
        [self](RequestOperation *, const ErrorInfoPtr &) {
            if (self)
                self->showDownloadErrorView();
        });
}

void PractiseUnitProcessor::onSubmit()
{
    if (!courseWare())
        return;
    // A courseware already read gets only the message; onComplete() runs just for one not yet
    // read.
    if (courseWare()->has_read) {
        VXProgressHUD::showSuccessWithStatus(QStringLiteral("恭喜完成练习！"));
        return;
    }
    onComplete();
}

void PractiseUnitProcessor::practiseControllerDidFinish(PractiseController *controller)
{
    dismissCourseReader(controller);
}

void PractiseUnitProcessor::practiseControllerDidCancel(PractiseController *controller)
{
    dismissCourseReader(controller);
}
