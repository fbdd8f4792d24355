#pragma once

#include <QList>
#include <QString>

// The sample tenants' courses, each defined once, and how far each sample user has come in
// them. The course data, the home tab's learning rows, the study tasks and the course lists
// are all made from here, so that a course reads the same on every screen.
namespace SampleCourses {

struct Course
{
    qint64 id = 0;
    QString name;
    // The kind the lists filter by ("course_type_code") and every screen names.
    QString kindCode;
    QString kindName;
    // What passing it gives: the detail, the credit record and the totals all say this.
    double credit = 0;
};

// A user's standing in a course, as the learning rows and the course's detail both say it.
struct Standing
{
    // 0 not started, 1 under way (the first courseware read), 2 every courseware read.
    qint64 readState = 0;
    // The pass way: 1 under way, 2 passed, 4 failed.
    qint64 passState = 1;

    bool passed() const { return passState == 2; }
    // The course lists' "status": 0 to learn, 1 in progress, 2 learned.
    qint64 listStatus() const { return passed() ? 2 : readState == 0 ? 0 : 1; }
};

// A learning row of a user's arrangement on the home tab: the course and what its button does
// (1 learn or challenge, 2 grab coins, 3 details, 4 ranking, 5 members).
struct Arranged
{
    qint64 courseId = 0;
    qint64 actionType = 1;
};

// Courses of earlier years, ids from 401 on: each a copy of the offered course at its place,
// answered by id and listed only among the learned and the favourite courses.
constexpr qint64 kFirstEarlierCourse = 401;
constexpr int kEarlierCourses = 22;

// Every course offered, ids from 101 on.
const QList<Course> &courses();
// The course with that id; nullptr when none is offered.
const Course *course(qint64 id);
// What passing the course gives, the courses of earlier years included; 0 for an unknown id.
double creditOf(qint64 courseId);
// Whether the tenant offers the course: the first tenant every course, those of earlier
// years too; the second the first twenty-five.
bool offeredIn(const QString &tenant, qint64 courseId);

// Whether the course ends in an exam. The first two courses (every kind of courseware; an empty
// chapter) have none, so their chapter lists end with their coursewares; every other course,
// those of earlier years among them, has one.
bool hasExam(qint64 courseId);

// The user's standing in the course before they do anything on this server.
Standing standingOf(qint64 userId, qint64 courseId);
// The learning rows of the user's arrangement, in order.
QList<Arranged> arrangementOf(qint64 userId);
// The courses of the user's learning tasks, in the order the list pages them.
QList<qint64> studyTasksOf(qint64 userId);

// How many days ago the user's result in the course came: their last exam or their pass.
int resultDaysAgo(qint64 courseId);
// The courses the user's post assigns, in the order the learning map walks them.
QList<qint64> postCoursesOf(qint64 userId);

} // namespace SampleCourses
