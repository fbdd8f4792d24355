/*
 * Runs one courseware at a time inside a screen with a toolbar and two hint strips. The toolbar
 * and the catalogue both lead to processCourseWare, which gets a processor from ProcessorFactory;
 * processUnit drops the old processor and starts the new one. The processor reports its screen
 * through unitProcessingDidInitViewController, and setCurrentViewController swaps it into the
 * content view. Processor and screen are replaced separately, so an old screen can outlast its
 * processor. If the view is not loaded yet, the screen waits in m_currentViewController until
 * viewDidLoad embeds it.
 */
#include "player/screens/ElearningBrowserController.h"

#include "course/data/CourseManager.h"
#include "course/data/records/CourseModel.h"
#include "course/data/records/CourseWareModel.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/View.h"
#include "player/screens/EBCatalogViewController.h"
#include "player/screens/EBContainView.h"
#include "player/screens/EBFastButton.h"
#include "player/screens/EBHintView.h"
#include "player/screens/ProcessorFactory.h"
#include "player/screens/VisualUnitProcessor.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/controller/NavigationControllerTvk.h"

namespace {

// Holds the browser for a screen it embeds; a child of the screen, so it goes with it.
class EBLinkHolder final : public QObject
{
public:
    explicit EBLinkHolder(QObject *parent)
        : QObject(parent)
    {
        // ebLinkOf searches for this very name, so the two strings must stay the same.
        setObjectName(QStringLiteral("elearningBrowserController"));
    }
    // Turns null when the browser is destroyed, so a screen that outlives it looks up null and not
    // a dangling pointer.
    QPointer<ElearningBrowserController> browser;
};

EBLinkHolder *ebLinkOf(const ViewController *controller, bool make)
{
    if (!controller)
        return nullptr;
    // Direct children only: a holder belonging to a screen nested deeper must not be taken for
    // this controller's own.
    auto *holder = controller->findChild<EBLinkHolder *>(QStringLiteral("elearningBrowserController"),
                                                         Qt::FindDirectChildrenOnly);
    if (!holder && make)
        holder = new EBLinkHolder(const_cast<ViewController *>(controller));
    return holder;
}

} // namespace

namespace ElearningBrowserLink {

ElearningBrowserController *elearningBrowserController(const ViewController *controller)
{
    EBLinkHolder *holder = ebLinkOf(controller, false);
    return holder ? holder->browser.data() : nullptr;
}

void setElearningBrowserController(ViewController *controller, ElearningBrowserController *browser)
{
    // Clearing passes make as false, so a screen that never had a link does not get a holder just
    // to store null.
    if (EBLinkHolder *holder = ebLinkOf(controller, browser != nullptr))
        holder->browser = browser;
}

} // namespace ElearningBrowserLink

ElearningBrowserController::ElearningBrowserController(QObject *parent)
    : ViewController(parent)
{
    setEdgesForExtendedLayout(EdgeNone);
}

ElearningBrowserController::~ElearningBrowserController()
{
    // The hide timer and the delegate go first, so neither can call into a browser being torn
    // down. Deleting the processor here also keeps it from being destroyed later as a child, when
    // the browser's own members are already gone.
    cancelHideBars(nullptr);
    if (m_currentProcessor) {
        m_currentProcessor->setDelegate(nullptr);
        delete m_currentProcessor.data();
    }
}

void ElearningBrowserController::setDelegate(QObject *owner, const ElearningBrowserDelegate &delegate)
{
    m_delegate.set(owner, delegate);
}

void ElearningBrowserController::setCourse(const std::shared_ptr<CourseModel> &course)
{
    // Only stored. The toolbar follows at the next reloadTooBarStatus, and a new processor
    // receives the course in processCourseWare.
    m_course = course;
}

EBCatalogViewController *ElearningBrowserController::catalogController() const
{
    return m_catalog;
}

void ElearningBrowserController::setCatalogController(EBCatalogViewController *catalog)
{
    m_catalog = catalog;
    if (!catalog)
        return;
    // A catalogue that already has a parent keeps it. Passing null above only clears the field.
    if (!catalog->parent())
        catalog->setParent(this);
    catalog->setDelegate(this);
}

const std::optional<EBLayoutConfig> &ElearningBrowserController::currentlayout() const
{
    // The function returns a reference, so it needs a lasting empty value for when no visual
    // processor is running.
    static const std::optional<EBLayoutConfig> none;
    auto *visual = qobject_cast<VisualUnitProcessor *>(m_currentProcessor.data());
    return visual ? visual->layoutConfig() : none;
}

void ElearningBrowserController::viewDidLoad()
{
    ViewController::viewDidLoad();
    View *root = view();
    root->setBackgroundColor(Qt::black);
    m_containView = new EBContainView;
    m_toolbar = EBToolBar::viewFromDefaultXib();
    m_hintPass = EBHintView::viewFromDefaultXib();
    m_hintUnlock = EBHintUnlock::viewFromDefaultXib();
    root->addSubview(m_containView);
    root->addSubview(m_toolbar);
    root->addSubview(m_hintPass);
    root->addSubview(m_hintUnlock);
    m_toolbar->setDelegate(this);
    m_hintPass->setAlpha(0);
    m_hintUnlock->setAlpha(0);
    // Sizes the content view before a waiting screen is embedded, because setCurrentViewController
    // copies its bounds to the child.
    updateLayout();
    // A screen handed over before the view existed.
    if (m_currentViewController) {
        QPointer<ViewController> pending = m_currentViewController;
        // Without this reset, setCurrentViewController would find the same screen as the old one,
        // take it down and schedule its deletion while embedding it.
        m_currentViewController = nullptr;
        setCurrentViewController(pending);
    }
    reloadTooBarStatus();
}

void ElearningBrowserController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

void ElearningBrowserController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    if (m_containView)
        m_containView->showIndicator();
}

void ElearningBrowserController::viewWillDisappear(bool animated)
{
    // The navigation bar is shared with the screen coming back, so it is shown again before the
    // browser leaves.
    makeBarVisible(true, false);
    ViewController::viewWillDisappear(animated);
}

void ElearningBrowserController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    updateLayout();
}

void ElearningBrowserController::updateLayout()
{
    View *root = viewIfLoaded();
    // makeBarVisible can call this before the view exists. The new heights are then only stored,
    // and the call in viewDidLoad applies them.
    if (!root || !m_containView)
        return;
    const QRectF b = root->bounds();
    m_toolbar->setFrame(QRectF(0, b.height() - m_toolbarHeight, b.width(), m_toolbarHeight));
    m_toolbar->setHidden(m_toolbarHeight <= 0);
    // The content keeps clear of the toolbar's place whether the toolbar shows or not.
    m_containView->setFrame(QRectF(0, m_containTop, b.width(), std::max(0.0, b.height() - kToolbarHeight - m_containTop)));
    const double hintHeight = m_hintPass->frame().height() > 0 ? m_hintPass->frame().height() : 56;
    // The strips sit on the toolbar's top edge. With the bars hidden that edge is the bottom of
    // the view: at a height of 800 a 56-high strip goes from 744 to 800.
    const QRectF hint(0, m_toolbar->frame().top() - hintHeight, b.width(), hintHeight);
    m_hintPass->setFrame(hint);
    m_hintUnlock->setFrame(hint);
}

void ElearningBrowserController::processCourseWare(const std::shared_ptr<CourseWareModel> &courseWare)
{
    // Without a courseware there is no processor; processUnit then only drops the running one, the
    // title is emptied and both step buttons turn grey.
    BaseUnitProcessor *processor = courseWare ? ProcessorFactory::processorOfType(courseWare->courseware_type) : nullptr;
    if (auto *visual = qobject_cast<VisualUnitProcessor *>(processor)) {
        // Course and courseware must be in place before processUnit, which starts the processor
        // straight away.
        visual->setCourse(m_course);
        visual->setCourseWare(courseWare);
    }
    processUnit(processor);
    // Changes only once the old processor has stopped and the new one has started. A toolbar
    // reload set off by either still uses the former neighbours; the reload below corrects that.
    m_currentCourseWare = courseWare;
    setTitle(courseWare ? courseWare->courseware_name : QString());
    reloadTooBarStatus();
}

void ElearningBrowserController::dropProcessor()
{
    if (!m_currentProcessor)
        return;
    BaseUnitProcessor *old = m_currentProcessor;
    // Stopped while the delegate is still set, so a stop report can get through, and cut off
    // afterwards. deleteLater is used because this may be running inside a call made by the
    // processor itself.
    old->stopProcess();
    old->setDelegate(nullptr);
    m_currentProcessor = nullptr;
    old->deleteLater();
}

void ElearningBrowserController::processUnit(BaseUnitProcessor *processor)
{
    dropProcessor();
    if (!processor)
        return;
    if (!processor->parent())
        processor->setParent(this);
    // Must be set before startProcess: a screen reported by a processor that is not the current
    // one is ignored.
    m_currentProcessor = processor;
    processor->setDelegate(this);
    processor->startProcess();
    // startProcess can call back into the browser and end with another processor in place, so this
    // one is checked again before it gets the root controller.
    if (auto *visual = qobject_cast<VisualUnitProcessor *>(processor); visual && m_currentProcessor == processor)
        visual->setRootViewController(this);
}

void ElearningBrowserController::setCurrentViewController(ViewController *controller)
{
    // Nothing is left to do when the screen is unchanged and is null, cannot be embedded yet, or
    // is already a child of the browser.
    if (controller == m_currentViewController && (!controller || !m_containView || controller->parentViewController() == this))
        return;
    if (ViewController *old = m_currentViewController) {
        // A player leaving the content area stores where the learner got and stops.
        if (isAppearing() && old->parentViewController() == this) {
            // No navigation takes place when screens are swapped here, so the disappearance is
            // signalled by hand, before the old screen loses its view's place and its parent.
            old->beginAppearanceTransition(false, false);
            old->endAppearanceTransition();
        }
        ElearningBrowserLink::setElearningBrowserController(old, nullptr);
        if (View *oldView = old->viewIfLoaded())
            oldView->removeFromSuperview();
        old->removeFromParentViewController();
        // The processor that made it may be gone already.
        old->deleteLater();
    }
    m_currentViewController = controller;
    // Without a content view the screen is only remembered; viewDidLoad embeds it later.
    if (!controller || !m_containView)
        return;
    // Set before view() is called, since that may load the screen's view and its loading code may
    // already ask for the browser.
    ElearningBrowserLink::setElearningBrowserController(controller, this);
    addChildViewController(controller);
    View *childView = controller->view();
    m_containView->addSubview(childView);
    childView->setFrame(m_containView->bounds());
    controller->didMoveToParentViewController(this);
    if (isAppearing()) {
        controller->beginAppearanceTransition(true, false);
        controller->endAppearanceTransition();
    }
}

void ElearningBrowserController::unitProcessingDidInitViewController(BaseUnitProcessor *processor)
{
    auto *visual = qobject_cast<VisualUnitProcessor *>(processor);
    if (!visual || processor != m_currentProcessor)
        return;
    ViewController *screen = visual->processViewController();
    if (screen == m_currentViewController)
        return;
    if (!m_containView) {
        // Embedded when the view loads.
        if (m_currentViewController && m_currentViewController != screen)
            m_currentViewController->deleteLater();
        m_currentViewController = screen;
        // Gives the waiting screen an owner, so it is destroyed with the browser if the view never
        // loads.
        if (screen)
            screen->setParent(this);
        return;
    }
    setCurrentViewController(screen);
}

void ElearningBrowserController::unitProcessingDidStop(BaseUnitProcessor *)
{
    // Runs before the toolbar reload, which reads the coursewares' statuses.
    if (m_course)
        m_course->processCourseWareStatus();
    reloadTooBarStatus();
}

void ElearningBrowserController::makeBarVisible(bool visible, bool)
{
    m_toolbarHeight = visible ? kToolbarHeight : 0;
    m_containTop = visible ? 0 : kHiddenContainTop;
    // A fade that comes due once the browser is leaving (the player starting, its timer) must
    // not take the bar from the screen coming back under it.
    NavigationController *navigation = navigationController();
    // Showing is allowed even when the browser is no longer on top, as can be the case when
    // viewWillDisappear calls this; hiding is not.
    if (navigation && (visible || navigation->topViewController() == this))
        navigation->setNavigationBarHidden(!visible, false);
    updateLayout();
}

void ElearningBrowserController::hideBarsAfter(double seconds, QObject *context)
{
    // Only one hide is pending at a time; a new request replaces the old one and its delay starts
    // afresh.
    cancelHideBars(nullptr);
    m_hideBarsContext = context ? context : this;
    QPointer<ElearningBrowserController> self(this);
    // A processor's own hide keeps its screen's bars in step with the browser's.
    QPointer<VisualUnitProcessor> processor(qobject_cast<VisualUnitProcessor *>(context));
    m_hideBarsId = Clock::current()->schedule(seconds, m_hideBarsContext, [self, processor] {
        if (!self)
            return;
        // Cleared before the bars are hidden, so that a hide scheduled during the call below is
        // not wiped out afterwards.
        self->m_hideBarsId = 0;
        self->m_hideBarsContext = nullptr;
        if (processor)
            processor->hideBars();
        else
            self->makeBarVisible(false, true);
    });
}

void ElearningBrowserController::cancelHideBars(QObject *context)
{
    // A null context cancels whatever is pending. A caller that passes itself can cancel only its
    // own hide, not one scheduled for another object.
    if (!m_hideBarsId || (context && context != m_hideBarsContext))
        return;
    Clock::current()->cancel(m_hideBarsId);
    m_hideBarsId = 0;
    m_hideBarsContext = nullptr;
}

void ElearningBrowserController::setHintPassShown(bool shown, bool animate)
{
    if (!m_hintPass)
        return;
    // One change serves both paths, animated or immediate. Showing this strip hides the unlock
    // strip, as they share the same frame, but hiding it does not bring the other back.
    auto change = [this, shown] {
        if (shown) {
            refreshHintPass();
            m_hintUnlock->setAlpha(0);
            m_hintPass->setAlpha(1);
        } else {
            m_hintPass->setAlpha(0);
        }
    };
    if (animate)
        Animator::animate(kHintSeconds, change);
    else
        change();
}

void ElearningBrowserController::setHintUnlockShown(bool shown, bool aniamte)
{
    if (!m_hintUnlock)
        return;
    auto change = [this, shown] {
        if (shown) {
            m_hintPass->setAlpha(0);
            m_hintUnlock->setAlpha(1);
        } else {
            m_hintUnlock->setAlpha(0);
        }
    };
    if (aniamte)
        Animator::animate(kHintSeconds, change);
    else
        change();
}

void ElearningBrowserController::refreshHintPass()
{
    if (!m_course || !m_hintPass)
        return;
    const qint64 total = m_course->countOfCourseWare();
    const qint64 unread = m_course->countOfCourseWareUnread();
    const qint64 read = m_course->countOfCourseWareRead();
    // With 10 coursewares, 7 read and 3 unread, the text names the 3 and the ring shows 7 of 10.
    QString text = QStringLiteral("还有%1个课件未复习").arg(unread);
    if (read == total) {
        const auto passWay = m_course->pass_way();
        passWay->finish_learn_num += 1;
        text = QStringLiteral("恭喜你完成%1遍复习").arg(passWay->finish_learn_num);
    }
    m_hintPass->setHintText(text);
    m_hintPass->setHintCount(double(read));
    m_hintPass->setHintTotal(double(total));
}

void ElearningBrowserController::onUnlockAllAndGotoPassway()
{
    m_delegate.tell(&ElearningBrowserDelegate::elearningBrowserDidUnlockAll, this);
}

void ElearningBrowserController::reloadTooBarStatus()
{
    if (!m_toolbar)
        return;
    // Both lookups give null while there is no course or no current courseware, which greys out
    // both buttons. Otherwise Open and Read map to 2 and any other status to 1.
    const auto pre = getPreCourseWare();
    const auto next = getNextCourseWare();
    if (!pre)
        m_toolbar->btnPre()->setStatus(0);
    else if (pre->status == CourseWareModel::Open || pre->status == CourseWareModel::Read)
        m_toolbar->btnPre()->setStatus(2);
    else
        // A locked courseware before the current one is shown as a locked step back.
        m_toolbar->btnPre()->setStatus(1);
    if (!next)
        m_toolbar->btnNext()->setStatus(0);
    else if (next->status == CourseWareModel::Open || next->status == CourseWareModel::Read)
        m_toolbar->btnNext()->setStatus(2);
    else
        m_toolbar->btnNext()->setStatus(1);
}

std::shared_ptr<CourseWareModel> ElearningBrowserController::getPreCourseWare() const
{
    return m_course && m_currentCourseWare ? m_course->courseWareBefore(m_currentCourseWare) : nullptr;
}

std::shared_ptr<CourseWareModel> ElearningBrowserController::getNextCourseWare() const
{
    return m_course && m_currentCourseWare ? m_course->courseWareAfter(m_currentCourseWare) : nullptr;
}

void ElearningBrowserController::EBToolBarDidOpenCatalog(EBToolBar *)
{
    if (!m_catalog)
        return;
    // The catalogue is taken down again by browserDidSelectCourseWare or browserDidClose.
    presentViewController(embedInNavi(m_catalog), true);
}

void ElearningBrowserController::EBToolBarDidPref(EBToolBar *)
{
    const auto pre = getPreCourseWare();
    if (!pre)
        return;
    CourseManager::shareCourseManager()->learningCourseWare(pre, m_course);
    processCourseWare(pre);
}

void ElearningBrowserController::EBToolBarDidNext(EBToolBar *)
{
    // Done before the next courseware is looked up, and even when there is none, so the toolbar is
    // redrawn on each step forward.
    if (m_course)
        m_course->processCourseWareStatus();
    reloadTooBarStatus();
    // The lookup does not test for a lock. That is left to the step button, which passes taps on
    // only at status 2, so calling this method directly skips the test.
    const auto next = getNextCourseWare();
    if (!next)
        return;
    CourseManager::shareCourseManager()->learningCourseWare(next, m_course);
    processCourseWare(next);
}

void ElearningBrowserController::browserRestartAll(const std::shared_ptr<CourseWareModel> &courseWare)
{
    // A restart takes the same path as a choice in the catalogue: the given courseware is started
    // and the catalogue dismissed.
    browserDidSelectCourseWare(courseWare);
}

void ElearningBrowserController::browserDidSelectCourseWare(const std::shared_ptr<CourseWareModel> &courseWare)
{
    processCourseWare(courseWare);
    dismissViewControllerAnimated(true);
}

void ElearningBrowserController::browserDidClose()
{
    dismissViewControllerAnimated(true);
}

void ElearningBrowserController::actionAutoBack(QObject *sender)
{
    // With nothing open, or the courseware already read, there is nothing to ask and the browser
    // goes back at once.
    if (!m_currentCourseWare || m_currentCourseWare->has_read) {
        ViewControllerAutoBackBarItem::goBack(this, sender);
        return;
    }
    // The bars stay while the learner decides: a hide coming due would take the bar the
    // question came from, and the back button with it, from around the box.
    cancelHideBars(nullptr);
    // The answer comes later, when the browser or the sender may be gone, so both are held weakly
    // and the browser is checked before going back.
    QPointer<ElearningBrowserController> self(this);
    QPointer<QObject> origin(sender);
    AlertViewBlock::alertViewWithTitle(QString(), QStringLiteral("您还未完成学习，是否继续学习?"), QStringLiteral("继续"),
                                       {QStringLiteral("放弃")},
                                       [self, origin](int) {
                                           if (self)
                                               ViewControllerAutoBackBarItem::goBack(self, origin);
                                       },
                                       nullptr);
}

void ElearningBrowserController::autoBackBarItem_actionBack(QObject *)
{
    // Stops the processor but keeps it, with its delegate still set. It is deleted by the
    // destructor or when another courseware takes its place.
    if (m_currentProcessor)
        m_currentProcessor->stopProcess();
}
