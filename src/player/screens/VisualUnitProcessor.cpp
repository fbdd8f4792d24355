/*
 * Holds a unit's current screen and turns its wishes for bars and hints into calls on the hosting
 * browser; without a browser those calls do nothing. Error pages are installed through the same
 * setProcessViewController as other screens, and their refresh runs startProcess again. On
 * completion, onComplete goes through markReadOnSuc, whose answer first updates the shared course,
 * then stops the processor and only then runs the callbacks that show hints. These callbacks hold
 * weak pointers, because the processor or the browser may be gone when the answer arrives.
 */
#include "player/screens/VisualUnitProcessor.h"

#include "course/data/CourseManager.h"
#include "course/data/CourseWareCompleteRule.h"
#include "course/data/CourseWareManager.h"
#include "course/data/download/DownloadSpaceWatch.h"
#include "course/data/records/ChapterReadModel.h"
#include "course/data/records/CourseModel.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/KeyboardFocus.h"
#include "player/screens/ElearningBrowserController.h"
#include "player/screens/PlayerScreenHooks.h"
#include "toolkit/alert/AlertViewBlock.h"

namespace {

// The one wait a unit has: for room to go on with its own file.
const QString kRoomWait = QStringLiteral("unit");

} // namespace

VisualUnitProcessor::VisualUnitProcessor(QObject *parent)
    : BaseUnitProcessor(parent)
{
    // A key brings hidden bars back as a tap on the picture does, so that the keyboard
    // reaches the back button and the controls too.
    connect(KeyboardFocus::instance(), &KeyboardFocus::keyPressed, this, [this] {
        if (barsHidden())
            showBarsForSeconds();
    });
}

VisualUnitProcessor::~VisualUnitProcessor()
{
    // A screen the browser never adopted is still ours.
    if (m_processViewController && !m_processViewController->parent())
        delete m_processViewController.data();
}

VisualUnitProcessDelegate *VisualUnitProcessor::visualDelegate() const
{
    return dynamic_cast<VisualUnitProcessDelegate *>(delegate());
}

ElearningBrowserController *VisualUnitProcessor::rootViewController() const
{
    return qobject_cast<ElearningBrowserController *>(m_rootViewController.data());
}

void VisualUnitProcessor::setRootViewController(ElearningBrowserController *browser)
{
    m_rootViewController = browser;
}

ElearningBrowserController *VisualUnitProcessor::browser() const
{
    if (ElearningBrowserController *root = rootViewController())
        return root;
    return dynamic_cast<ElearningBrowserController *>(delegate());
}

void VisualUnitProcessor::setCompleteRule(std::unique_ptr<CourseWareCompleteRule> rule)
{
    m_completeRule = std::move(rule);
}

void VisualUnitProcessor::setProcessViewController(ViewController *controller)
{
    // Setting the screen that is already there neither tells the host nor calls onViewDidApear
    // again.
    if (controller == m_processViewController)
        return;
    ViewController *old = m_processViewController;
    // Stored before the host is told, since the host gets only the processor and has to read the
    // new screen from it.
    m_processViewController = controller;
    if (VisualUnitProcessDelegate *host = visualDelegate())
        host->unitProcessingDidInitViewController(this);
    // A screen with a parent is left to that parent. Deletion is deferred because the change can
    // come from a call about the old screen itself, such as the error page's refresh.
    if (old && old != controller && !old->parent())
        old->deleteLater();
    onViewDidApear();
}

void VisualUnitProcessor::startProcess()
{
    BaseUnitProcessor::startProcess();
}

void VisualUnitProcessor::stopProcess()
{
    BaseUnitProcessor::stopProcess();
    // Drops the delayed calls owned by this processor, among them the hint hides set in
    // onComplete. Both hints are therefore hidden at once below, or they would stay on show.
    Delayed::cancelPending(this);
    if (m_roomWatch)
        m_roomWatch->forget(kRoomWait);
    if (ElearningBrowserController *host = browser())
        host->cancelHideBars(this);
    hideHintPass();
    hideHintUnlock();
}

// A hook for subclasses, called after each change of the process screen, error pages included.
void VisualUnitProcessor::onViewDidApear() {}

void VisualUnitProcessor::showBars()
{
    if (ElearningBrowserController *host = browser())
        host->makeBarVisible(true, true);
}

void VisualUnitProcessor::hideBars()
{
    if (ElearningBrowserController *host = browser())
        host->makeBarVisible(false, true);
}

void VisualUnitProcessor::hideBarsAfter(double seconds)
{
    // The processor is passed as the owner of the timed hide, which lets stopProcess cancel it
    // with cancelHideBars(this).
    if (ElearningBrowserController *host = browser())
        host->hideBarsAfter(seconds, this);
}

void VisualUnitProcessor::showBarsForSeconds()
{
    showBars();
    hideBarsAfter(kBarSeconds);
}

bool VisualUnitProcessor::barsHidden() const
{
    ElearningBrowserController *host = browser();
    // No browser counts as "not hidden", so a key press then shows nothing.
    return host && !host->barsVisible();
}

void VisualUnitProcessor::hideHintPass()
{
    if (ElearningBrowserController *host = browser())
        host->setHintPassShown(false, true);
}

void VisualUnitProcessor::hideHintUnlock()
{
    if (ElearningBrowserController *host = browser())
        host->setHintUnlockShown(false, true);
}

void VisualUnitProcessor::showDownloadErrorView()
{
    showErrorPage(false);
}

void VisualUnitProcessor::showErrorPage(bool outOfSpace)
{
    auto *page = new EBDownloadErrorController;
    // The page is set up before it is installed, because installing it hands it to the host
    // straight away.
    page->setOutOfSpace(outOfSpace);
    page->setDelegate(this);
    setProcessViewController(page);
}

void VisualUnitProcessor::showOutOfSpaceView(const QString &path)
{
    // continueWhenRoom reads the path from this field, so a later call with another path redirects
    // the wait that is already set up.
    m_roomWanted = path;
    showErrorPage(true);
    // One watch serves every wait of this unit. It is a child of the processor, so its callback
    // does not outlive the `this` it captures.
    if (!m_roomWatch)
        m_roomWatch = new DownloadSpaceWatch([this](const QString &) { return continueWhenRoom(); }, this);
    m_roomWatch->wait(kRoomWait);
}

bool VisualUnitProcessor::continueWhenRoom()
{
    // The learner may have refreshed by hand, or another screen may have been set, since the wait
    // began. True then ends the wait without starting the unit a second time.
    auto *page = qobject_cast<EBDownloadErrorController *>(m_processViewController.data());
    if (!page || !page->isOutOfSpace())
        return true;
    if (!DownloadSpaceWatch::hasRoomToGoOn(m_roomWanted))
        return false;
    // Takes the same way as a refresh by hand: bars shown, then the unit started.
    refreshInEBDownloadErrorController(page);
    return true;
}

void VisualUnitProcessor::singleTapInEBDownloadErrorController(EBDownloadErrorController *)
{
    if (barsHidden())
        showBarsForSeconds();
    else
        hideBars();
}

void VisualUnitProcessor::refreshInEBDownloadErrorController(EBDownloadErrorController *)
{
    // No timed hide is set here, unlike in showBarsForSeconds.
    showBars();
    startProcess();
}

void VisualUnitProcessor::markReadOnSuc(ReadCallback onSuc, ReadCallback onCourseUnlock, ReadCallback onCoursePassSuc,
                                        ReadCallback onCoursePassFail)
{
    // Without a course or a courseware nothing is sent and none of the callbacks runs.
    if (!m_course || !m_courseWare)
        return;
    // Set before the request goes out and not taken back here if it fails.
    m_courseWare->has_read = true;
    // The answer is applied even when the learner has moved on and this processor is gone:
    // the course, the statuses, the toolbar and the prompts still follow it.
    QPointer<VisualUnitProcessor> self(this);
    QPointer<ElearningBrowserController> host(browser());
    // The shared copy keeps this course alive until the answer, and keeps the answer on it even if
    // setCourse has put another one in the processor.
    const std::shared_ptr<CourseModel> course = m_course;
    CourseWareManager::shareCourseWareManager()->markReadCourseId(
        course->course_id, m_courseWare->node_id,
        [self, host, course, onSuc, onCourseUnlock, onCoursePassSuc,
         onCoursePassFail](RequestOperation *, const ResponseObject &answer) {
            const auto read = answer.as<ChapterReadModel>();
            // An answer that can't be read as the model changes nothing and runs no callback.
            if (!read)
                return;
            // Stored before any callback, because onComplete's own callback chooses its hint from
            // these two values.
            course->pass_way()->pass_state = read->pass_state;
            course->read_state = read->read_state;
            // Must come before onSuc: stopping cancels this processor's timers and hides both
            // hints, so in the other order it would wipe out what onComplete has just shown.
            if (self)
                self->stopProcess();
            else if (host)
                host->unitProcessingDidStop(nullptr);
            if (onSuc)
                onSuc(read);
            // A pass_state of 2 takes this branch whatever read_state is. The unlock branch needs
            // pass_state 0, read_state 2 and a pass_type other than -1: with pass_type 1, the
            // answer 0 and 2 raises the alert, while 0 and 1 raises nothing.
            if (read->pass_state == 2) {
                if (host)
                    host->cancelHideBars(nullptr);
                if (const auto &prompt = PlayerScreenHooks::shared().courseEvaluationPrompt)
                    prompt(course, host);
                if (onCoursePassSuc)
                    onCoursePassSuc(read);
            } else if (course->pass_way()->pass_type != -1 && read->pass_state == 0 && read->read_state == 2) {
                if (onCourseUnlock)
                    onCourseUnlock(read);
                // The alert can stay open longer than the browser lives, so its button checks the
                // weak pointer again.
                AlertViewBlock::alertViewWithTitle(
                    QStringLiteral("恭喜完成课程解锁,还有通过方式等你去挑战"), QString(), QStringLiteral("下次再说"),
                    {QStringLiteral("去挑战")},
                    [host](int) {
                        if (host)
                            host->onUnlockAllAndGotoPassway();
                    },
                    nullptr);
            }
            // Neither branch above accepts 4, so at most one of the three outcomes is reported for
            // an answer.
            if (read->pass_state == 4 && onCoursePassFail)
                onCoursePassFail(read);
        },
        nullptr);
}

void VisualUnitProcessor::onComplete()
{
    QPointer<VisualUnitProcessor> self(this);
    QPointer<ElearningBrowserController> host(browser());
    const std::shared_ptr<CourseModel> course = m_course;
    markReadOnSuc(
        [self, host, course](const std::shared_ptr<ChapterReadModel> &) {
            // Bars and hints need a browser. The course needs no such check, since markReadOnSuc
            // sends nothing without one.
            if (!host)
                return;
            // Timed hides belong to the processor while it lives, else to the browser.
            QObject *owner = self ? static_cast<QObject *>(self.data()) : static_cast<QObject *>(host.data());
            host->makeBarVisible(true, true);
            host->hideBarsAfter(kBarSeconds, owner);
            // With everything read, the pass hint appears only for pass_state 1, and other states
            // show no hint. With something still unread, the unlock hint appears instead. Either
            // hint is hidden after kBarSeconds, the same 5 seconds as the bars.
            if (course->read_state == CourseModel::kAllReadState) {
                if (course->pass_way()->pass_state == 1) {
                    host->setHintPassShown(true, true);
                    // When the processor is the owner, a stopProcess within the 5 seconds cancels
                    // this call and hides the hint itself.
                    Delayed::performAfter(owner, kBarSeconds, [host] {
                        if (host)
                            host->setHintPassShown(false, true);
                    });
                }
            } else {
                host->setHintUnlockShown(true, true);
                Delayed::performAfter(owner, kBarSeconds, [host] {
                    if (host)
                        host->setHintUnlockShown(false, true);
                });
            }
        },
        [course](const std::shared_ptr<ChapterReadModel> &) {
            // Runs only in the unlock case, before the alert is shown.
            CourseManager::shareCourseManager()->clearCourseAdditionalCache(course->course_id);
        },
        nullptr, nullptr);
}
