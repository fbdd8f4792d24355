#pragma once

#include "player/screens/VisualUnitProcessor.h"

#include <QPointer>

class BrowserPhotoBrowserController;
class Timer;

// A picture courseware: shown from its address, read once it has been on screen for the
// rule's number of whole seconds after it loaded.
class ImageUnitProcessor : public VisualUnitProcessor
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageUnitProcessor)

public:
    explicit ImageUnitProcessor(QObject *parent = nullptr);
    ~ImageUnitProcessor() override;

    bool loaded() const { return m_loaded; }
    qint64 duration() const { return m_duration; }
    bool isCounting() const;

    void startProcess() override;
    void stopProcess() override;
    void showPictureCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);
    void onViewDidApear() override;
    void resumeTimer();
    void pauseTimer();
    void addOneSecond();

    void photoBrowserControllerDidLoadPhotoAtIndex(BrowserPhotoBrowserController *browser, int index);
    void photoBrowserControllerDidFailedLoadPhotoAtIndex(BrowserPhotoBrowserController *browser, int index);
    void singleTapInPhotoBrowserController(BrowserPhotoBrowserController *browser);

private:
    bool m_loaded = false;
    qint64 m_duration = 0;
    QPointer<Timer> m_timer;
};
