#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

class CourseDevData;
class DevServer;

// What the training service knows of its open courses (electives): the courses of the course
// data and some of their own, each with the times the lists sort and page by, and what every
// user did with them: favourites, praises and the courses viewed.
class OpenCourseDevData
{
public:
    struct OpenCourse
    {
        qint64 id = 0;
        // The course record as the detail sends it, without the user's flags.
        QJsonObject info;
        // As the detail sends them, addresses on the serving server.
        QJsonArray chapters;
        // The detail answers error code 400: the course was withdrawn.
        bool withdrawn = false;
        QString updateTime;
        QString createTime;
        // With milliseconds: the new-on-shelf list pages by it.
        QString shelfTime;
        qint64 hotness = 0;
    };
    struct Favourite
    {
        qint64 itemId = 0;
        qint64 courseId = 0;
        QString favorTime;
    };
    struct Viewed
    {
        qint64 courseId = 0;
        QString itemTime;
    };

    // `trainingBase` is the training service's address on the serving server; `now` the
    // time the sample times count back from.
    OpenCourseDevData(const QString &trainingBase, const CourseDevData &courseData, const QDateTime &now);

    QList<OpenCourse> courses;
    // User → favourites, newest (highest item id) first.
    QHash<qint64, QList<Favourite>> favourites;
    // User → courses praised.
    QHash<qint64, QSet<qint64>> praised;
    // User → courses viewed, latest first.
    QHash<qint64, QList<Viewed>> history;
    // The guess-you-like batches go round the courses from here.
    int guessCursor = 0;
    // The electives page's switches: how many recommended courses it holds (tests try 0, 1,
    // 3 and 5), and whether its newest course's name is blank.
    int recommendedCount = 5;
    bool blankNewTopCourse = false;
    // Courses in a guess-you-like group.
    static constexpr int guessGroupSize = 2;

    OpenCourse *course(qint64 id);
    const OpenCourse *course(qint64 id) const;
    // {course_id, course_name, thumbnail_url}: what every list row starts from.
    QJsonObject row(const OpenCourse &course) const;
    // The detail's course record with the user's favourite and praise.
    QJsonObject courseDataFor(qint64 userId, const OpenCourse &course) const;
    bool isFavourite(qint64 userId, qint64 courseId) const;
    // Adds the course at the top of the user's favourites; the favourite.
    Favourite addFavourite(qint64 userId, qint64 courseId, const QDateTime &now);
    bool removeFavourite(qint64 userId, qint64 courseId);
    // The course moves to the top of the user's viewing history.
    void viewed(qint64 userId, qint64 courseId, const QDateTime &now);

    // The nodes of the courses of its own, with their practices, for the node resources.
    QHash<QString, QJsonObject> ownNodes;
    // The document files the chapters point at, by path below the service.
    QSet<QString> documentPaths;

    // A valid PDF of plain pages, each with a shape of its own.
    static QByteArray samplePdf(int pages);

    static std::shared_ptr<OpenCourseDevData> of(const DevServer &server);

    static QString timeText(const QDateTime &time);
    static QString millisecondText(const QDateTime &time);

private:
    QString m_base;
};
