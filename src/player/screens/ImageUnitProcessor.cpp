/*
 * Shows one picture in a photo viewer and counts the seconds it has been loaded until the complete
 * rule is met. Starting resets the count and opens the viewer; the viewer's load report starts a
 * one-second timer, and its ticks ask the rule whether to complete. Stopping, a failed load and
 * completion all end the timer. Taps in the viewer toggle the bars.
 */
#include "player/screens/ImageUnitProcessor.h"

#include "core/config/AppConfig.h"
#include "course/data/CourseWareCompleteRule.h"
#include "course/data/records/CourseWareModel.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Timer.h"
#include "toolkit/photo/BrowserPhotoBrowserController.h"

ImageUnitProcessor::ImageUnitProcessor(QObject *parent)
    : VisualUnitProcessor(parent)
{
}

ImageUnitProcessor::~ImageUnitProcessor()
{
    pauseTimer();
}

bool ImageUnitProcessor::isCounting() const
{
    return !m_timer.isNull();
}

void ImageUnitProcessor::startProcess()
{
    VisualUnitProcessor::startProcess();
    // The rule and the counters are reset before the viewer exists, so a load report from the new
    // picture finds a fresh count and no timer left from an earlier run.
    setCompleteRule(std::make_unique<CourseWareCompleteRule>(courseWare()));
    m_duration = 0;
    m_loaded = false;
    pauseTimer();
    showPictureCourseWare(courseWare());
}

void ImageUnitProcessor::stopProcess()
{
    VisualUnitProcessor::stopProcess();
    pauseTimer();
}

void ImageUnitProcessor::showPictureCourseWare(const std::shared_ptr<CourseWareModel> &ware)
{
    // Without a network no viewer is created, so no load report arrives and no seconds are
    // counted.
    if (!AppConfig::sharedConfig()->isReachAble()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("网络不可用，请检查网络设置"));
        showDownloadErrorView();
        return;
    }
    auto *viewer = BrowserPhotoBrowserController::browserWithPhotos(QVariantList{ware ? ware->courseware_url : QString()});
    viewer->setEnableVerticalScroll(true);
    viewer->setDisplayActionButton(false);
    // The callbacks hold a guarded pointer, so a report that arrives after the processor is gone
    // does nothing.
    QPointer<ImageUnitProcessor> self(this);
    viewer->setReaderDelete(
        this, BrowserPhotoBrowserController::ReaderDelegate{
                  .photoBrowserControllerDidFinishModalPresentation = [](BrowserPhotoBrowserController *) {},
                  .photoBrowserControllerDidLoadPhotoAtIndex =
                      [self](BrowserPhotoBrowserController *browser, int index) {
                          if (self)
                              self->photoBrowserControllerDidLoadPhotoAtIndex(browser, index);
                      },
                  .singleTapInPhotoBrowserController =
                      [self](BrowserPhotoBrowserController *browser) {
                          if (self)
                              self->singleTapInPhotoBrowserController(browser);
                      },
                  .photoBrowserControllerDidFailedLoadPhotoAtIndex =
                      [self](BrowserPhotoBrowserController *browser, int index) {
                          if (self)
                              self->photoBrowserControllerDidFailedLoadPhotoAtIndex(browser, index);
                      },
              });
    // The photo list has exactly one entry, so 0 is its sole valid index. The callbacks are
    // already set by now.
    viewer->setCurrentPhotoIndex(0);
    setProcessViewController(viewer);
}

void ImageUnitProcessor::onViewDidApear()
{
    hideBarsAfter(kBarSeconds);
}

void ImageUnitProcessor::photoBrowserControllerDidLoadPhotoAtIndex(BrowserPhotoBrowserController *, int)
{
    m_loaded = true;
    resumeTimer();
}

void ImageUnitProcessor::photoBrowserControllerDidFailedLoadPhotoAtIndex(BrowserPhotoBrowserController *, int)
{
    pauseTimer();
    showDownloadErrorView();
}

void ImageUnitProcessor::singleTapInPhotoBrowserController(BrowserPhotoBrowserController *)
{
    if (BaseUnitProcessDelegate *host = delegate())
        host->unitProcessSingleTap(this);
    if (barsHidden())
        showBarsForSeconds();
    else
        hideBars();
}

// Safe to call repeatedly: a running timer is kept, so seconds are not counted twice. Nothing
// starts before the picture has loaded or once the courseware is read.
void ImageUnitProcessor::resumeTimer()
{
    if (!m_loaded || !courseWare() || courseWare()->has_read || m_timer)
        return;
    QPointer<ImageUnitProcessor> self(this);
    m_timer = Timer::scheduled(1.0, true, this, [self](Timer *) {
        if (self)
            self->addOneSecond();
    });
}

// Keeps m_duration, so a later resume goes on from the same count; the part of a second since the
// last tick is lost. Clearing the pointer makes isCounting() false at once and lets resumeTimer()
// create a new timer.
void ImageUnitProcessor::pauseTimer()
{
    if (m_timer)
        m_timer->invalidate();
    m_timer = nullptr;
}

void ImageUnitProcessor::addOneSecond()
{
    // Checked again on each tick, since the courseware may have become read while the timer was
    // running.
    if (!courseWare() || courseWare()->has_read) {
        pauseTimer();
        return;
    }
    m_duration += 1;
    if (completeRule() && completeRule()->isPictureComplete(m_duration)) {
        // The timer ends before completion is announced, so no further tick can announce it again.
        // If the rule first accepts 5, this happens on the fifth tick.
        pauseTimer();
        onComplete();
    }
}
