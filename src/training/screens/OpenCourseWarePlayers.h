#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <memory>

class CourseModel;
class OpenCourseDetailController;
class PracticesModel;
class QPdfDocument;
class ViewController;

// What the open-course detail asks of the screens that play its coursewares. The page makes
// each screen through a maker, presents it, and closes it when the screen tells the page the
// user is done (the page's QZ_MediaPlayerControllerDidCancel, dismissReaderViewController,
// practiseControllerDidCancel and practiseControllerDidFinish). A maker may answer none, and
// then nothing opens.
struct OpenCourseMediaRequest
{
    QUrl url;
    std::shared_ptr<CourseModel> course;
    QString nodeId;
    bool isAudio = false;
    // The furthest point played, given to an audio player only.
    double playedSeconds = 0;
    // The in-video practice points.
    QList<std::shared_ptr<PracticesModel>> practises;
    // Where playback starts.
    double startSeconds = 0;
    // An open course's player offers no discussion.
    bool isPublicClass = true;
};

struct OpenCourseDocumentRequest
{
    // The stored copy, opened already; none when the reader is to fetch `url` itself.
    std::shared_ptr<QPdfDocument> document;
    QString filePath;
    QUrl url;
    // The page to start at: the one stored for the node, or 0 for a document to be fetched.
    qint32 page = 0;
    std::shared_ptr<CourseModel> course;
    QString nodeId;
    QString fileName;
};

struct OpenCoursePracticeRequest
{
    QString nodeId;
    QVariantList exercise_list;
    QString title;
};

struct OpenCourseWarePlayers
{
    std::function<ViewController *(const OpenCourseMediaRequest &, OpenCourseDetailController *page)> makeMediaPlayer;
    // Stops a player the page is about to close.
    std::function<void(ViewController *player)> stopMediaPlayer;
    std::function<ViewController *(const OpenCourseDocumentRequest &, OpenCourseDetailController *page)> makeReader;
    std::function<ViewController *(const OpenCoursePracticeRequest &, OpenCourseDetailController *page)> makePractice;

    // The app's own screens: the media player of the course browser and the exercise page.
    // No document reader is made yet: a document opens nothing.
    static OpenCourseWarePlayers standard();
};
