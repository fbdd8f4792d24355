#pragma once

#include "platform/GuardedRef.h"
#include "player/screens/QZ_MediaPlayerController.h"

class OldCustomPlayerView;
class OldQZ_MediaPlayerController;

// What the host of the older media screen hears; every operation is optional.
class OldQZ_MediaPlayerDelegate
{
public:
    virtual ~OldQZ_MediaPlayerDelegate() = default;
    // Only a host that answers true hears the end and the cancel; it then stops and
    // dismisses the screen.
    virtual bool answersDidCancel() const { return false; }
    virtual void QZ_MediaPlayerControllerDidCancel(OldQZ_MediaPlayerController *) {}
    virtual void onPlayInQZ_MediaPlayerController(OldQZ_MediaPlayerController *, double currentSecond, double totalSecond)
    {
        Q_UNUSED(currentSecond);
        Q_UNUSED(totalSecond);
    }
};

// The older, landscape media screen the offline course detail and the open-course detail
// present for a video or audio courseware. It plays by the same rules as the newer media
// screen (start point, furthest point, practice stops, the seeking limit, the record kept
// when left, the package file read through the deciphering device) and differs where the
// older screen does: no completion tracking at all, at the end of the media it only tells the
// host, a failure stops playback without a retry, the bar's discuss button opens the question
// composer (hidden for open courses), and the times show in two labels.
//
// How hosts use it: QZ_MediaPlayer(), then url, delegate, course, node id, for audio isAudio
// and playedSeconds, the practices, seekToSeconds with the start point, for open courses
// isPublicClass; then present it. On the cancel callback: stopPlay and dismiss.
class OldQZ_MediaPlayerController : public QZ_MediaPlayerController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OldQZ_MediaPlayerController)

public:
    static inline const QString kStoryboardName = QStringLiteral("OldQZ_MediaPlayer");

    explicit OldQZ_MediaPlayerController(QObject *parent = nullptr);
    ~OldQZ_MediaPlayerController() override;

    // The screen of the storyboard "OldQZ_MediaPlayer", seeking allowed.
    static OldQZ_MediaPlayerController *QZ_MediaPlayer();

    OldQZ_MediaPlayerDelegate *delegate() const { return m_oldDelegate.get(); }
    void setDelegate(OldQZ_MediaPlayerDelegate *delegate) { m_oldDelegate.reset(delegate); }
    bool isPublicClass() const { return m_isPublicClass; }
    void setIsPublicClass(bool publicClass) { m_isPublicClass = publicClass; }

    OldCustomPlayerView *customPlayerView() const;

    unsigned supportedInterfaceOrientations() const override { return OrientationLandscape; }
    bool shouldAutorotate() const override { return true; }

    // CustomPlayerViewDelegate
    void didEndPlayInPlayerView(CustomPlayerView *view) override;
    bool answersRetryLoadData() const override { return false; }

protected:
    void viewDidLoad() override;

    CustomPlayerView *makePlayerView(const QRectF &frame) override;
    bool tapTogglesMenu() const override { return false; }
    void tellCancel() override;
    void tellPlaying(double currentSecond, double totalSecond) override;

private:
    GuardedRef<OldQZ_MediaPlayerDelegate> m_oldDelegate;
    bool m_isPublicClass = false;
};
