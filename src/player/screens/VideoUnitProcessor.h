#pragma once

#include "player/screens/QZ_MediaPlayerController.h"
#include "player/screens/VisualUnitProcessor.h"

class CourseNodeResourceResInfo;

// A video or audio courseware: it needs the network, fetches the node's record (with its
// practice points), plays the package file or else the address from where the learner
// stopped, and counts the furthest second played against the rule of its type.
class VideoUnitProcessor : public VisualUnitProcessor, public QZ_MediaPlayerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VideoUnitProcessor)

public:
    explicit VideoUnitProcessor(QObject *parent = nullptr);
    ~VideoUnitProcessor() override;

    double maxSecond() const { return m_maxSecond; }
    QZ_MediaPlayerController *player() const;

    void startProcess() override;
    void showRecordCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);

    void onPlayInQZ_MediaPlayerController(QZ_MediaPlayerController *player, double currentSecond,
                                          double totalSecond) override;
    void medidPlayer(QZ_MediaPlayerController *player, bool didHideMenu) override;

private:
    void openWithNode(const std::shared_ptr<CourseNodeResourceResInfo> &node);

    double m_maxSecond = 0;
};
