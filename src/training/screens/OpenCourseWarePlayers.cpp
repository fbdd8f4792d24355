/*
 * Builds the set of makers the open-course detail page uses to put up its playing screens. Each
 * maker copies a request into a new screen and gives it a small delegate object that carries the
 * end of that screen back to the page. The delegates know the page through a QPointer and belong
 * to the screen they serve, so neither side has to outlive the other. Documents get no screen from
 * this set.
 */
#include "training/screens/OpenCourseWarePlayers.h"

#include "exam/screens/PractiseController.h"
#include "player/screens/QZ_MediaPlayerController.h"
#include "training/screens/OpenCourseDetailController.h"

#include <QPointer>

namespace {

// Hands the player's close to the page that opened it.
class MediaPlayerClose final : public QObject, public QZ_MediaPlayerDelegate
{
public:
    MediaPlayerClose(OpenCourseDetailController *page, QObject *parent)
        : QObject(parent)
        , m_page(page)
    {
    }
    bool answersDidCancel() const override { return true; }
    void QZ_MediaPlayerControllerDidCancel(QZ_MediaPlayerController *player) override
    {
        // The QPointer turns null once the page is destroyed, so a close that arrives later is
        // dropped instead of reaching a dead page.
        if (m_page)
            m_page->QZ_MediaPlayerControllerDidCancel(player);
    }

private:
    QPointer<OpenCourseDetailController> m_page;
};

// Hands the practice page's end to the page that opened it.
class PracticeClose final : public QObject, public PractiseControllerDelegate
{
public:
    PracticeClose(OpenCourseDetailController *page, QObject *parent)
        : QObject(parent)
        , m_page(page)
    {
    }
    // Finish and cancel are forwarded separately because the page has its own handler for each.
    void practiseControllerDidFinish(PractiseController *practice) override
    {
        if (m_page)
            m_page->practiseControllerDidFinish(practice);
    }
    void practiseControllerDidCancel(PractiseController *practice) override
    {
        if (m_page)
            m_page->practiseControllerDidCancel(practice);
    }

private:
    QPointer<OpenCourseDetailController> m_page;
};

} // namespace

OpenCourseWarePlayers OpenCourseWarePlayers::standard()
{
    OpenCourseWarePlayers players;
    players.makeMediaPlayer = [](const OpenCourseMediaRequest &request, OpenCourseDetailController *page) {
        auto *player = new QZ_MediaPlayerController;
        player->setUrl(request.url);
        // The player is the delegate's QObject parent, so the delegate is deleted along with the
        // player and nobody else has to free it.
        player->setDelegate(new MediaPlayerClose(page, player));
        player->setCourse(request.course);
        player->setNodeId(request.nodeId);
        player->setIsAudio(request.isAudio);
        // The furthest point played is passed on for audio alone, while the starting position
        // below is applied to video as well.
        if (request.isAudio)
            player->setPlayedSeconds(request.playedSeconds);
        player->setPractises(request.practises);
        player->setEnableSlider(true);
        player->seekToSeconds(request.startSeconds);
        return static_cast<ViewController *>(player);
    };
    players.stopMediaPlayer = [](ViewController *player) {
        // The page passes a plain ViewController, so the cast picks out media players; null or
        // another kind of screen is left untouched.
        if (auto *media = qobject_cast<QZ_MediaPlayerController *>(player))
            media->stopPlay();
    };
    players.makeReader = [](const OpenCourseDocumentRequest &, OpenCourseDetailController *) -> ViewController * {
        return nullptr;
    };
    players.makePractice = [](const OpenCoursePracticeRequest &request, OpenCourseDetailController *page) {
        auto *practice = new PractiseController;
        practice->setNodeId(request.nodeId);
        practice->setExercise_list(request.exercise_list);
        practice->setDelegate(new PracticeClose(page, practice));
        practice->setTitle(request.title);
        return static_cast<ViewController *>(practice);
    };
    return players;
}
