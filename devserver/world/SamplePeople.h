#pragma once

#include <QDate>
#include <QList>
#include <QString>

class QImage;

// A department of a tenant's organisation.
struct SampleDepartment
{
    qint64 id = 0;
    QString name;
    // 0 for the organisation itself, the root of the tree.
    qint64 parent = 0;
};

// A person of the sample world: who they are on every service, so that a name, a department
// or a photo read on one screen is the one the next screen shows. Every person works for one
// tenant, in one department of its organisation, and is known by an account id (what the
// personal pages, the circle and the Q&A space name them by) and a staff id (what the address
// book, the reports and the rankings name them by).
struct SamplePerson
{
    enum class Photo { Own, Shared, None };

    qint64 id = 0;
    qint64 staffId = 0;
    QString tenant;
    QString name;
    qint64 departmentId = 0;
    QString department;
    QString post;
    QString position;
    QString signature;
    // Their own picture, the photo colleagues without one share, or none at all.
    Photo photo = Photo::Own;
    // 0 a woman, 1 a man.
    int sex = 1;
    // The date of birth; invalid for a person who never gave one. A colleague born on the
    // day the back end runs has only the year here (`bornToday`).
    QDate born;
    bool bornToday = false;
    // A colleague the organisation's list made up rather than a person the world names: only
    // those the world says are born today are, whatever the day.
    bool madeUp = false;
    // The experience and the coins the person has before anything happens on this server.
    qint64 exp = 0;
    qint64 gold = 0;
    // One of the tenant's lecturers, who teach its courses.
    bool lecturer = false;
    // The person's place among the tenant's staff as the organisation lists them; the figures
    // the reports give of a colleague follow from it.
    int place = 0;
    // Ever logged in to the app.
    bool loggedIn = true;

    QString levelName() const;
    // The date of birth, today's month and day for a colleague born today.
    QDate birthday() const;
};

// The sample world's tenants and their people, each defined once; every answer that names a
// person or a department reads them from here, and shows a user only the people of their own
// tenant.
namespace SamplePeople {

constexpr qint64 kLi = 10001;
constexpr qint64 kHan = 10002;
constexpr qint64 kWang = 20001;
constexpr qint64 kZhaoQiang = 20002;
constexpr qint64 kZhang = 10003;
constexpr qint64 kZhaoMin = 10004;
// The Q&A community's regulars of the first tenant.
constexpr qint64 kFirstRegular = 30001;
constexpr qint64 kLastRegular = 30005;

const QStringList &tenants();
// The tenant's organisation: its name (the root of its tree) and its departments, the root
// first.
QString organisationOf(const QString &tenant);
const QList<SampleDepartment> &departmentsOf(const QString &tenant);
const SampleDepartment *department(const QString &tenant, qint64 id);
// The department and every department below it.
QList<qint64> departmentTree(const QString &tenant, qint64 id);

const QList<SamplePerson> &all();
// Null for an id no sample person has.
const SamplePerson *byId(qint64 id);
const SamplePerson *byStaffId(qint64 staffId);
// The person's name; `fallback` for an id no sample person has.
QString nameOf(qint64 id, const QString &fallback = {});
// The tenant a person works for; empty for an id no sample person has.
QString tenantOf(qint64 id);
// Whether two people work for the same tenant.
bool sameTenant(qint64 one, qint64 other);
// The tenant's people in the order of its organisation.
QList<const SamplePerson *> ofTenant(const QString &tenant);
// The tenant's people working in the department itself (not below it).
QList<const SamplePerson *> inDepartment(const QString &tenant, qint64 departmentId);
// The tenant's colleagues of a person, the person left out, in the organisation's order.
QList<const SamplePerson *> colleaguesOf(qint64 id);
QList<const SamplePerson *> lecturersOf(const QString &tenant);
// The tenant's people whose birthday falls on the date (month and day).
QList<const SamplePerson *> bornOn(const QString &tenant, const QDate &day);
// The person's last birthdays before `day`, newest first.
QList<QDate> birthdaysBefore(const SamplePerson &person, const QDate &day, int count);

// Where the photo of a person is served, below the training service: the same address in
// every answer, as the app caches pictures by address. Colleagues who have no picture of
// their own share one generic photo; a person without a photo has none (empty).
QString photoPath(qint64 id);
// The photo's full address on the training service's development address (answers name the
// port the service really listens on).
QString photoAddress(qint64 id);
// Ids whose own photo is served at photoPath().
QList<qint64> withOwnPhoto();

// The person's photo, square, drawn in the person's own pattern.
QImage photoOf(qint64 id);

} // namespace SamplePeople
