#pragma once

#include "player/screens/BaseUnitProcessor.h"
#include "player/screens/EBDownloadErrorController.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class ChapterReadModel;
class CourseModel;
class CourseWareCompleteRule;
class CourseWareModel;
class DownloadSpaceWatch;
class ElearningBrowserController;
class ViewController;

// Layout wishes of a processor for the browser.
struct EBLayoutConfig
{
    bool stretchFull = false;
};

// The base of every processor that shows its courseware in the course browser: it hands
// its screen to the browser, drives the bars and hints, and marks the courseware read when
// the subclass says its rule is met.
class VisualUnitProcessor : public BaseUnitProcessor, public EBDownloadErrorControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VisualUnitProcessor)

public:
    using ReadCallback = std::function<void(const std::shared_ptr<ChapterReadModel> &)>;
    static constexpr double kBarSeconds = 5.0;

    explicit VisualUnitProcessor(QObject *parent = nullptr);
    ~VisualUnitProcessor() override;

    // Only a host that embeds screens hears a visual processor.
    VisualUnitProcessDelegate *visualDelegate() const;

    std::shared_ptr<CourseModel> course() const { return m_course; }
    void setCourse(const std::shared_ptr<CourseModel> &course) { m_course = course; }
    std::shared_ptr<CourseWareModel> courseWare() const { return m_courseWare; }
    void setCourseWare(const std::shared_ptr<CourseWareModel> &courseWare) { m_courseWare = courseWare; }
    CourseWareCompleteRule *completeRule() const { return m_completeRule.get(); }
    const std::optional<EBLayoutConfig> &layoutConfig() const { return m_layoutConfig; }

    ElearningBrowserController *rootViewController() const;
    void setRootViewController(ElearningBrowserController *browser);

    ViewController *processViewController() const { return m_processViewController; }
    void setProcessViewController(ViewController *controller);

    void startProcess() override;
    void stopProcess() override;

    virtual void onViewDidApear();
    virtual void showBars();
    virtual void hideBars();
    void showBarsForSeconds();
    void hideHintPass();
    void hideHintUnlock();
    void showDownloadErrorView();
    // The error page of a full disk under the download to `path`: it says so, and the unit
    // starts again by itself once there is room there, going on from what its download kept.
    void showOutOfSpaceView(const QString &path);
    void markReadOnSuc(ReadCallback onSuc, ReadCallback onCourseUnlock, ReadCallback onCoursePassSuc,
                       ReadCallback onCoursePassFail);
    void onComplete();

    void singleTapInEBDownloadErrorController(EBDownloadErrorController *page) override;
    void refreshInEBDownloadErrorController(EBDownloadErrorController *page) override;

protected:
    void setCompleteRule(std::unique_ptr<CourseWareCompleteRule> rule);
    void setLayoutConfig(const std::optional<EBLayoutConfig> &config) { m_layoutConfig = config; }
    // The hosting browser: set after the start; during it, the delegate.
    ElearningBrowserController *browser() const;
    // Whether the browser's navigation bar is hidden now.
    bool barsHidden() const;
    // Schedules hideBars on the processor's own clock calls.
    void hideBarsAfter(double seconds);

private:
    std::shared_ptr<CourseModel> m_course;
    std::shared_ptr<CourseWareModel> m_courseWare;
    std::unique_ptr<CourseWareCompleteRule> m_completeRule;
    std::optional<EBLayoutConfig> m_layoutConfig;
    // The browser; held as a QObject so that this header needs no browser header.
    QPointer<QObject> m_rootViewController;
    QPointer<ViewController> m_processViewController;
    DownloadSpaceWatch *m_roomWatch = nullptr;
    QString m_roomWanted;

    void showErrorPage(bool outOfSpace);
    // Whether the wait for room is over: there is room (the unit started again) or the
    // out-of-space page is no longer shown.
    bool continueWhenRoom();
};
