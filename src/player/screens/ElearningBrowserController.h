#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Clock.h"
#include "player/screens/BaseUnitProcessor.h"
#include "player/screens/EBToolBar.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class BaseUnitProcessor;
class CourseModel;
class CourseWareModel;
class EBCatalogViewController;
class EBContainView;
class EBHintUnlock;
class EBHintView;
class ElearningBrowserController;
struct EBLayoutConfig;

// What the opener of a course browser hears: the learner has unlocked every courseware and
// chose to go on to the pass way.
struct ElearningBrowserDelegate
{
    std::function<void(ElearningBrowserController *browser)> elearningBrowserDidUnlockAll;
};

// What the catalogue asks of the browser.
class ElearningBrowserCatalogDelegate
{
public:
    virtual ~ElearningBrowserCatalogDelegate() = default;
    virtual void browserRestartAll(const std::shared_ptr<CourseWareModel> &courseWare) = 0;
    virtual void browserDidSelectCourseWare(const std::shared_ptr<CourseWareModel> &courseWare) = 0;
    virtual void browserDidClose() = 0;
};

// The screen on which a learner works through one course, courseware by courseware: one
// unit processor at a time shows the courseware in the content area; previous, catalogue
// and next below it; a hint above the toolbar after each completion.
class ElearningBrowserController : public ViewController,
                                   public VisualUnitProcessDelegate,
                                   public EBToolBarDelegate,
                                   public ElearningBrowserCatalogDelegate,
                                   public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ElearningBrowserController)

public:
    static constexpr double kToolbarHeight = 50.0;
    static constexpr double kHiddenContainTop = 64.0;
    static constexpr double kHintSeconds = 0.5;

    explicit ElearningBrowserController(QObject *parent = nullptr);
    ~ElearningBrowserController() override;

    // The operations apply while `owner` lives.
    void setDelegate(QObject *owner, const ElearningBrowserDelegate &delegate);
    const GuardedDelegate<ElearningBrowserDelegate> &delegate() const { return m_delegate; }

    void setCourse(const std::shared_ptr<CourseModel> &course);
    std::shared_ptr<CourseModel> course() const { return m_course; }

    // Setting the catalogue also makes the browser its delegate; the browser owns it.
    void setCatalogController(EBCatalogViewController *catalog);
    EBCatalogViewController *catalogController() const;

    std::shared_ptr<CourseWareModel> currentCourseWare() const { return m_currentCourseWare; }
    BaseUnitProcessor *currentProcessor() const { return m_currentProcessor; }
    ViewController *currentViewController() const { return m_currentViewController; }
    EBToolBar *toolbar() const { return m_toolbar; }
    EBContainView *containView() const { return m_containView; }
    EBHintView *hintPass() const { return m_hintPass; }
    EBHintUnlock *hintUnlock() const { return m_hintUnlock; }
    double toolbarHeight() const { return m_toolbarHeight; }
    double containTop() const { return m_containTop; }
    const std::optional<EBLayoutConfig> &currentlayout() const;

    // Shows the courseware: picks its unit processor, titles the screen with its name and
    // refreshes previous and next.
    void processCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);
    void processUnit(BaseUnitProcessor *processor);
    void makeBarVisible(bool visible, bool animate);
    bool barsVisible() const { return m_toolbarHeight > 0; }
    void setHintPassShown(bool shown, bool animate);
    void setHintUnlockShown(bool shown, bool aniamte);
    void refreshHintPass();
    void onUnlockAllAndGotoPassway();
    void reloadTooBarStatus();
    std::shared_ptr<CourseWareModel> getPreCourseWare() const;
    std::shared_ptr<CourseWareModel> getNextCourseWare() const;

    // The bars' pending hide, owned by `context` (a processor, or the browser itself): one at
    // a time; a new one replaces it.
    void hideBarsAfter(double seconds, QObject *context);
    // Calls off the pending hide when `context` owns it; null calls it off whoever owns it.
    void cancelHideBars(QObject *context);

    // VisualUnitProcessDelegate
    void unitProcessingDidInitViewController(BaseUnitProcessor *processor) override;
    void unitProcessingDidStop(BaseUnitProcessor *processor) override;

    // EBToolBarDelegate
    void EBToolBarDidOpenCatalog(EBToolBar *toolbar) override;
    void EBToolBarDidPref(EBToolBar *toolbar) override;
    void EBToolBarDidNext(EBToolBar *toolbar) override;

    // ElearningBrowserCatalogDelegate
    void browserRestartAll(const std::shared_ptr<CourseWareModel> &courseWare) override;
    void browserDidSelectCourseWare(const std::shared_ptr<CourseWareModel> &courseWare) override;
    void browserDidClose() override;

    // AutoBackScreen
    void actionAutoBack(QObject *sender) override;
    void autoBackBarItem_actionBack(QObject *sender) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setCurrentViewController(ViewController *controller);
    void updateLayout();
    void dropProcessor();

    GuardedDelegate<ElearningBrowserDelegate> m_delegate;
    std::shared_ptr<CourseModel> m_course;
    std::shared_ptr<CourseWareModel> m_currentCourseWare;
    QPointer<EBCatalogViewController> m_catalog;
    QPointer<ViewController> m_currentViewController;
    QPointer<BaseUnitProcessor> m_currentProcessor;
    EBContainView *m_containView = nullptr;
    EBToolBar *m_toolbar = nullptr;
    EBHintView *m_hintPass = nullptr;
    EBHintUnlock *m_hintUnlock = nullptr;
    double m_toolbarHeight = kToolbarHeight;
    double m_containTop = 0;
    Clock::Id m_hideBarsId = 0;
    QPointer<QObject> m_hideBarsContext;
};

// The browser that embeds a screen, carried by every screen as a non-owning link.
namespace ElearningBrowserLink {
ElearningBrowserController *elearningBrowserController(const ViewController *controller);
void setElearningBrowserController(ViewController *controller, ElearningBrowserController *browser);
} // namespace ElearningBrowserLink
