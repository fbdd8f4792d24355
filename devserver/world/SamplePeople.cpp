/*
 * Builds two organisations and their people once, on first use, and answers look-ups over that
 * fixed list. makePeople() appends each tenant's sign-in users and then its staff, whom addStaff()
 * derives from a StaffPlan by arithmetic on a running place number, so each run yields the same
 * people. all() keeps the result in a static list, and the look-ups hand out pointers into it,
 * which stay valid because nothing changes the list afterwards. Birthdays are the exception:
 * birthday() works them out against the current day at each call.
 */
#include "world/SamplePeople.h"

#include "DevServer.h"
#include "world/SampleCalendar.h"
#include "world/SampleLevels.h"
#include "world/SamplePictures.h"

#include <QHash>
#include <QImage>

namespace {

const QString kFirstTenant = QStringLiteral("T01");
const QString kSecondTenant = QStringLiteral("T02");

// The departments of the two organisations, the root first, then in the order the trees list
// them. The first tenant's "筹备组" has nobody yet, and nobody works abroad yet either.
const QList<SampleDepartment> &firstOrganisation()
{
    // The root has to stay first, because organisationOf() takes the first entry's name as the
    // organisation's name.
    static const QList<SampleDepartment> departments{
        {1, QStringLiteral("华信集团"), 0},   {5, QStringLiteral("总经办"), 1},    {10, QStringLiteral("研发中心"), 1},
        {101, QStringLiteral("客户端组"), 10}, {102, QStringLiteral("服务端组"), 10}, {20, QStringLiteral("市场部"), 1},
        {201, QStringLiteral("华东区"), 20},   {202, QStringLiteral("华南区"), 20},   {30, QStringLiteral("人力资源部"), 1},
        {40, QStringLiteral("筹备组"), 1},     {6, QStringLiteral("外派办事处"), 1},
    };
    return departments;
}

const QList<SampleDepartment> &secondOrganisation()
{
    static const QList<SampleDepartment> departments{
        {901, QStringLiteral("远景教育"), 0}, {910, QStringLiteral("总经办"), 901}, {920, QStringLiteral("培训中心"), 901},
        {930, QStringLiteral("运营部"), 901}, {940, QStringLiteral("客服部"), 901},
    };
    return departments;
}

// Gives an empty name for an id the organisation lacks, so a wrong department id in a plan shows
// up as a person with a blank department.
QString departmentName(const QList<SampleDepartment> &departments, qint64 id)
{
    for (const SampleDepartment &department : departments) {
        if (department.id == id)
            return department.name;
    }
    return {};
}

// What makes one tenant's staff: where each place works, the names they are given, and which
// places the named people of the world take.
struct StaffPlan
{
    QString tenant;
    // Not owned: it points at one of the static organisation lists, which outlive the plan.
    const QList<SampleDepartment> *departments;
    // Department → how many places it has, in the order of the organisation.
    QList<std::pair<qint64, int>> homes;
    // Surnames turn fastest: the given name moves on after one full round of surnames. Names stay
    // distinct up to surnames times given names places.
    QStringList surnames;
    QStringList givenNames;
    // Given names a woman has.
    QStringList womensNames;
    qint64 firstStaffId = 0;
    // Account ids run on from here by place, so the ranges of both tenants and the ids of the
    // named people must not overlap: byId() searches everyone in one index.
    qint64 firstAccountId = 0;
    // Place → the named person who takes it.
    QHash<int, SamplePerson> named;
    // Place → the name it has instead of the made one (which is another tenant's person's).
    QHash<int, QString> renamed;
    // Places whose people are born on the day the back end runs.
    QList<int> bornToday;
    QList<int> lecturers;
};

const QStringList kSignatures{QStringLiteral("认真做好每一件小事"), QStringLiteral("学无止境"), QStringLiteral("保持好奇心"),
                              QStringLiteral("今天的努力是明天的底气")};

// A date of birth of a place that is not today's month and day, so that only the people the
// world says are born today are.
QDate ordinaryBirthday(int place)
{
    // The day stays within 1 to 28, so the date exists in every month. Place 12 gives 1 January
    // 1982. Nothing here looks at today's date; birthday() moves a made-up person's date when the
    // two meet.
    return QDate(1970 + place % 25, 1 + place % 12, 1 + (place * 7) % 28);
}

void addStaff(const StaffPlan &plan, QList<SamplePerson> &people)
{
    static const QStringList posts{QStringLiteral("工程师"), QStringLiteral("经理"), QStringLiteral("专员"), QStringLiteral("主管")};
    // The place number runs on across departments instead of restarting in each, since ids, names
    // and the plan's special places all hang on it. Changing a count in `homes` therefore shifts
    // everybody after it.
    int place = 0;
    for (const auto &[departmentId, count] : plan.homes) {
        for (int i = 0; i < count; ++i, ++place) {
            // With eleven surnames, place 12 takes surname 1 and given name 12 / 11 = 1, which
            // makes 李芳.
            const QString given = plan.givenNames.at((place / plan.surnames.size()) % plan.givenNames.size());
            SamplePerson person;
            person.id = plan.firstAccountId + place;
            person.staffId = plan.firstStaffId + place;
            person.name = plan.renamed.value(place, plan.surnames.at(place % plan.surnames.size()) + given);
            person.post = posts.at(place % posts.size());
            person.signature = place % 5 == 0 ? QString() : kSignatures.at(place % kSignatures.size());
            person.photo = place % 4 == 1 ? SamplePerson::Photo::None : SamplePerson::Photo::Shared;
            // A renamed place counts as a woman whatever given name the arithmetic chose: place 83
            // would be 赵强 but becomes 赵婷.
            person.sex = plan.womensNames.contains(given) || plan.renamed.contains(place) ? 0 : 1;
            person.born = ordinaryBirthday(place);
            person.loggedIn = place % 3 != 2;
            // Figures come from the place rather than from chance, so they repeat on each run.
            // Place 83 has 83 * 137 = 11371, which leaves 2371.
            person.exp = (place * 137) % 3000;
            person.madeUp = true;
            person.gold = (place * 29) % 200;
            // Only the year matters here, as birthday() puts in today's month and day. The years
            // run from 1972 to 2000 in steps of four.
            if (plan.bornToday.contains(place)) {
                // Leap years, so that the 29th of February is a birthday too.
                person.born = QDate(1972 + 4 * (plan.bornToday.indexOf(place) % 8), 1, 1);
                person.bornToday = true;
            }
            if (plan.lecturers.contains(place)) {
                person.lecturer = true;
                person.post = QStringLiteral("讲师");
            }
            // This has to come after the made-up values, because the named person replaces the
            // whole record, `madeUp` and `bornToday` included. Place 2 becomes 张伟 with account id
            // 10003 but keeps staff id 2003.
            if (plan.named.contains(place)) {
                // The named person keeps the place's staff id and department, and logs in.
                const SamplePerson &who = plan.named.value(place);
                const qint64 staffId = person.staffId;
                person = who;
                person.staffId = staffId;
                person.loggedIn = true;
            }
            // Set after the replacement, since a named person arrives without tenant, department
            // or place.
            person.tenant = plan.tenant;
            person.departmentId = departmentId;
            person.department = departmentName(*plan.departments, departmentId);
            person.place = place;
            if (person.position.isEmpty())
                person.position = QStringLiteral("P%1").arg(place % 5 + 1);
            people.append(person);
        }
    }
}

// A named person of the world: who they are wherever they work.
SamplePerson named(qint64 id, const QString &name, const QString &post, const QString &signature, int sex, const QDate &born,
                   qint64 exp, qint64 gold, SamplePerson::Photo photo = SamplePerson::Photo::Own)
{
    // Tenant, department, staff id and place keep their defaults here; addUsers() or addStaff()
    // fills them in.
    SamplePerson person;
    person.id = id;
    person.name = name;
    person.post = post;
    person.signature = signature;
    person.sex = sex;
    person.born = born;
    person.exp = exp;
    person.gold = gold;
    person.photo = photo;
    return person;
}

QList<SamplePerson> makePeople()
{
    QList<SamplePerson> people;
    // A tenant's users, who sign in to the app: staff of their department, at no place of the
    // staff plan.
    const auto addUsers = [&people](const QString &tenant, const QList<SampleDepartment> &organisation,
                                    std::initializer_list<SamplePerson> users) {
        // Taken by value, because the elements of an initializer list are const and each person is
        // completed before being appended.
        for (SamplePerson person : users) {
            person.tenant = tenant;
            // The offset keeps users' staff ids clear of the staff plans' ranges: 10001 becomes
            // 15001, while the plans use 2001 to 2088 and 3001 to 3016.
            person.staffId = person.id + 5000;
            person.department = departmentName(organisation, person.departmentId);
            person.position = QStringLiteral("职员");
            person.place = -1;
            people.append(person);
        }
    };

    // The first tenant's users, who sign in to the app.
    SamplePerson li = named(SamplePeople::kLi, QStringLiteral("李雷"), QStringLiteral("工程师"), QStringLiteral("每天进步一点点"), 1,
                            QDate(1990, 5, 12), 320, 88);
    // Must be set before addUsers(), which looks up the department's name from it.
    li.departmentId = 10;
    SamplePerson han = named(SamplePeople::kHan, QStringLiteral("韩梅梅"), QStringLiteral("经理"), QStringLiteral("学而不思则罔"), 0,
                             QDate(1991, 8, 8), 420, 126);
    han.departmentId = 20;
    addUsers(kFirstTenant, firstOrganisation(), {li, han});

    // The first tenant's staff: eleven surnames by eight given names, every name once. The
    // colleagues the circle and the Q&A space know by name take the places of their names.
    StaffPlan first;
    first.tenant = kFirstTenant;
    first.departments = &firstOrganisation();
    // The counts add up to 88, exactly eleven surnames by eight given names. One more place would
    // start repeating names.
    first.homes = {{5, 2}, {10, 3}, {101, 4}, {102, 3}, {20, 46}, {201, 3}, {202, 2}, {30, 25}};
    first.surnames = {QStringLiteral("王"), QStringLiteral("李"), QStringLiteral("张"), QStringLiteral("刘"),
                      QStringLiteral("陈"), QStringLiteral("杨"), QStringLiteral("赵"), QStringLiteral("黄"),
                      QStringLiteral("周"), QStringLiteral("吴"), QStringLiteral("徐")};
    first.givenNames = {QStringLiteral("伟"), QStringLiteral("芳"), QStringLiteral("娜"), QStringLiteral("敏"),
                        QStringLiteral("静"), QStringLiteral("磊"), QStringLiteral("洋"), QStringLiteral("强")};
    first.womensNames = {QStringLiteral("芳"), QStringLiteral("娜"), QStringLiteral("敏"), QStringLiteral("静")};
    first.firstStaffId = 2001;
    first.firstAccountId = 5001;
    // The colleague without a signature, the one without a photo or a birthday, and the Q&A
    // community's regulars.
    first.named.insert(2, named(SamplePeople::kZhang, QStringLiteral("张伟"), QStringLiteral("专员"), QString(), 1,
                                QDate(1988, 11, 2), 40, 12));
    // Each named person stands at the place whose made name is the same as theirs, so no name
    // appears twice. Place 39 has surname 39 % 11 = 6 and given name 39 / 11 = 3, which is 赵敏. The
    // invalid date means no birthday.
    first.named.insert(39, named(SamplePeople::kZhaoMin, QStringLiteral("赵敏"), QStringLiteral("主管"), QStringLiteral("数字会说话"), 0,
                                 QDate(), 350, 30, SamplePerson::Photo::None));
    first.named.insert(5, named(30001, QStringLiteral("杨伟"), QStringLiteral("工程师"), QStringLiteral("客户端组：乐于分享，欢迎交流"),
                                1, QDate(1989, 3, 21), 460, 64));
    first.named.insert(69, named(30002, QStringLiteral("刘洋"), QStringLiteral("专员"), QString(), 1, QDate(1992, 7, 9), 60, 20));
    first.named.insert(48, named(30003, QStringLiteral("陈静"), QStringLiteral("专员"), QStringLiteral("市场部：乐于分享，欢迎交流"),
                                 0, QDate(1987, 10, 30), 380, 45));
    first.named.insert(38, named(30004, QStringLiteral("杨敏"), QStringLiteral("专员"), QStringLiteral("市场部：乐于分享，欢迎交流"), 0,
                                 QDate(1993, 1, 17), 80, 18));
    first.named.insert(61, named(30005, QStringLiteral("赵磊"), QStringLiteral("专员"), QStringLiteral("华南区：乐于分享，欢迎交流"),
                                 1, QDate(1986, 6, 25), 330, 52));
    // Names the second tenant's people have.
    first.renamed.insert(11, QStringLiteral("王婷"));
    // The places follow from the names to avoid: 11 would make 王芳 and 83 would make 赵强, both users
    // of the second tenant.
    first.renamed.insert(83, QStringLiteral("赵婷"));
    // Places 12 to 34, all within department 20, and clear of the named places, whose records
    // would wipe out the birthday.
    for (int place = 12; place < 12 + 23; ++place)
        first.bornToday.append(place);
    // Also clear of the named places, because a named person's record would replace the lecturer
    // flag and post.
    first.lecturers = {63, 64, 65, 66};
    addStaff(first, people);

    // The second tenant: its two users and a small staff.
    SamplePerson wang = named(SamplePeople::kWang, QStringLiteral("王芳"), QStringLiteral("讲师"), QStringLiteral("教学相长"), 0,
                              QDate(1987, 3, 3), 0, 0);
    wang.departmentId = 920;
    wang.lecturer = true;
    SamplePerson zhao = named(SamplePeople::kZhaoQiang, QStringLiteral("赵强"), QStringLiteral("总监"), QStringLiteral("脚踏实地，仰望星空"),
                              1, QDate(1982, 4, 4), 9800, 260);
    zhao.departmentId = 910;
    addUsers(kSecondTenant, secondOrganisation(), {wang, zhao});
    StaffPlan second;
    second.tenant = kSecondTenant;
    second.departments = &secondOrganisation();
    // Sixteen places against eight surnames use just the first two given names, so the names stay
    // distinct.
    second.homes = {{910, 2}, {920, 6}, {930, 5}, {940, 3}};
    second.surnames = {QStringLiteral("孙"), QStringLiteral("钱"), QStringLiteral("郑"), QStringLiteral("冯"),
                       QStringLiteral("何"), QStringLiteral("马"), QStringLiteral("高"), QStringLiteral("林")};
    second.givenNames = {QStringLiteral("晨"), QStringLiteral("欣"), QStringLiteral("宇"), QStringLiteral("浩")};
    second.womensNames = {QStringLiteral("欣")};
    second.firstStaffId = 3001;
    second.firstAccountId = 6001;
    second.lecturers = {3, 4};
    addStaff(second, people);
    return people;
}

} // namespace

QString SamplePerson::levelName() const
{
    // Derived from the experience at each call and not stored, so it cannot drift from the level
    // table.
    return SampleLevels::standingAt(exp).level.name;
}

QDate SamplePerson::birthday() const
{
    const QDate today = SampleCalendar::today();
    // The years given to these people are leap years, so the date is valid even on the 29th of
    // February.
    if (bornToday)
        return QDate(born.year(), today.month(), today.day());
    // A made-up date that happens to match today moves on by a day, so a colleague born on 5 March
    // has 6 March while today is 5 March. Named people keep their true date and may well have a
    // birthday today.
    if (madeUp && born.month() == today.month() && born.day() == today.day())
        return born.addDays(1);
    return born;
}

namespace SamplePeople {

const QStringList &tenants()
{
    static const QStringList codes{kFirstTenant, kSecondTenant};
    return codes;
}

const QList<SampleDepartment> &departmentsOf(const QString &tenant)
{
    // A static empty list, because the function returns a reference and needs something lasting to
    // refer to for an unknown tenant. Tenant codes match in any letter case.
    static const QList<SampleDepartment> none;
    if (tenant.compare(kFirstTenant, Qt::CaseInsensitive) == 0)
        return firstOrganisation();
    if (tenant.compare(kSecondTenant, Qt::CaseInsensitive) == 0)
        return secondOrganisation();
    return none;
}

QString organisationOf(const QString &tenant)
{
    const QList<SampleDepartment> &departments = departmentsOf(tenant);
    return departments.isEmpty() ? QString() : departments.first().name;
}

const SampleDepartment *department(const QString &tenant, qint64 id)
{
    // Searches one tenant's departments only, so an id of the other tenant gives null.
    for (const SampleDepartment &candidate : departmentsOf(tenant)) {
        if (candidate.id == id)
            return &candidate;
    }
    return nullptr;
}

QList<qint64> departmentTree(const QString &tenant, qint64 id)
{
    // The list is both the result and the queue: children are appended while the loop walks it,
    // level by level. For the first tenant, 10 gives 10, 101, 102. An id without children, known
    // or not, gives just itself. The walk ends only because no department lies below itself.
    QList<qint64> ids{id};
    // By index, since appending may move the list's storage and would invalidate an iterator.
    for (qsizetype i = 0; i < ids.size(); ++i) {
        for (const SampleDepartment &candidate : departmentsOf(tenant)) {
            if (candidate.parent == ids.at(i))
                ids.append(candidate.id);
        }
    }
    return ids;
}

const QList<SamplePerson> &all()
{
    // Must not be reached from another file's static initialisers: the tenant codes and signatures
    // it reads are set up at program start, in no fixed order between files.
    static const QList<SamplePerson> people = makePeople();
    return people;
}

const SamplePerson *byId(qint64 id)
{
    // Holds positions in all(), built once on first use. If two people shared an id, the later one
    // would win.
    static const QHash<qint64, qsizetype> index = [] {
        QHash<qint64, qsizetype> made;
        for (qsizetype i = 0; i < all().size(); ++i)
            made.insert(all().at(i).id, i);
        return made;
    }();
    const auto found = index.constFind(id);
    return found == index.constEnd() ? nullptr : &all().at(*found);
}

const SamplePerson *byStaffId(qint64 staffId)
{
    // A plain scan without an index; the first match counts.
    for (const SamplePerson &person : all()) {
        if (person.staffId == staffId)
            return &person;
    }
    return nullptr;
}

QString nameOf(qint64 id, const QString &fallback)
{
    const SamplePerson *person = byId(id);
    return person ? person->name : fallback;
}

QString tenantOf(qint64 id)
{
    const SamplePerson *person = byId(id);
    return person ? person->tenant : QString();
}

bool sameTenant(qint64 one, qint64 other)
{
    const QString tenant = tenantOf(one);
    // Two unknown ids both have an empty tenant, so without the first check they would pass as
    // colleagues.
    return !tenant.isEmpty() && tenant == tenantOf(other);
}

QList<const SamplePerson *> ofTenant(const QString &tenant)
{
    QList<const SamplePerson *> people;
    // Keeps the order of makePeople(): the tenant's sign-in users come first, then its staff by
    // place.
    for (const SamplePerson &person : all()) {
        if (person.tenant.compare(tenant, Qt::CaseInsensitive) == 0)
            people.append(&person);
    }
    return people;
}

QList<const SamplePerson *> inDepartment(const QString &tenant, qint64 departmentId)
{
    QList<const SamplePerson *> people;
    for (const SamplePerson *person : ofTenant(tenant)) {
        if (person->departmentId == departmentId)
            people.append(person);
    }
    return people;
}

QList<const SamplePerson *> colleaguesOf(qint64 id)
{
    // An unknown id has an empty tenant, which matches nobody, so the result is empty rather than
    // everyone.
    QList<const SamplePerson *> people = ofTenant(tenantOf(id));
    people.removeIf([id](const SamplePerson *person) { return person->id == id; });
    return people;
}

QList<const SamplePerson *> lecturersOf(const QString &tenant)
{
    QList<const SamplePerson *> people = ofTenant(tenant);
    people.removeIf([](const SamplePerson *person) { return !person->lecturer; });
    return people;
}

QList<const SamplePerson *> bornOn(const QString &tenant, const QDate &day)
{
    QList<const SamplePerson *> people = ofTenant(tenant);
    people.removeIf([&day](const SamplePerson *person) {
        // Asks birthday() and not `born`, which for someone born today holds only a meaningful
        // year. The validity check leaves out people who gave no date.
        const QDate birthday = person->birthday();
        return !birthday.isValid() || birthday.month() != day.month() || birthday.day() != day.day();
    });
    return people;
}

QList<QDate> birthdaysBefore(const SamplePerson &person, const QDate &day, int count)
{
    QList<QDate> days;
    const QDate born = person.birthday();
    if (!born.isValid())
        return days;
    // Walks back year by year and stops before the year of birth, so the birth itself is not
    // counted. For someone born on 12 May 1990, asked on 1 March 2024 for two, 2024 is still to
    // come and the result is 2023 and 2022. A birthday on `day` itself is left out, and a young
    // person may yield fewer than `count`.
    for (int year = day.year(); year > born.year() && days.size() < count; --year) {
        // Born on the 29th of February: the 28th in the other years.
        QDate birthday(year, born.month(), born.day());
        if (!birthday.isValid())
            birthday = QDate(year, born.month(), born.day() - 1);
        if (birthday < day)
            days.append(birthday);
    }
    return days;
}

QString photoPath(qint64 id)
{
    const SamplePerson *person = byId(id);
    // An unknown id gets the shared picture too, so an empty path means one thing: a known person
    // without a photo.
    if (!person || person->photo == SamplePerson::Photo::Shared)
        return QStringLiteral("pictures/small.png");
    return person->photo == SamplePerson::Photo::Own ? QStringLiteral("pictures/people/%1.jpg").arg(id) : QString();
}

QString photoAddress(qint64 id)
{
    const QString path = photoPath(id);
    // The empty path is caught first, because resolving it would give the service's own address
    // instead of no photo.
    return path.isEmpty() ? QString() : DevServer::developmentUrl(QStringLiteral("training")).resolved(QUrl(path)).toString();
}

QList<qint64> withOwnPhoto()
{
    QList<qint64> ids;
    for (const SamplePerson &person : all()) {
        // These are the sign-in users and most named colleagues; addStaff() gives made-up staff
        // the shared photo or none.
        if (person.photo == SamplePerson::Photo::Own)
            ids.append(person.id);
    }
    return ids;
}

QImage photoOf(qint64 id)
{
    // The remainder picks one of the nine colour pairs in gradient(), so the same id gives the
    // same picture each time: 10002 leaves 3.
    return SamplePictures::gradient(int(id % 9), QSize(240, 240));
}

} // namespace SamplePeople
