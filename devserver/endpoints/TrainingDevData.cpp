/*
 * Makes up the training classes with dates reckoned from today, and answers for each user their
 * rows, details, sign-in records, evaluation forms and rankings. The constructor fills each class
 * with what is the same for everybody; the methods that answer copy that and add what depends on
 * the asker: the colleagues of the tenant, the own sign-up, slot states and a given evaluation.
 * Those per-user parts are read from applied, slotStates and evaluations at each call, so a change
 * there shows in the next answer. Class dates are set once at construction, while slots are
 * compared with the current time at each call.
 */
#include "endpoints/TrainingDevData.h"

#include "endpoints/ServerStores.h"
#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

#include <iterator>

namespace {

// One name for each class from 301 to 318, found by position: the constructor and templateFor both
// take entry id - 301, so the order and the count must match the samples. The classes from 400 on
// go through the same names in turn.
const QStringList kTrainingNames{
    QStringLiteral("新员工入职培训"), QStringLiteral("销售技巧提升班"), QStringLiteral("领导力工作坊"),
    QStringLiteral("财务知识普及"),   QStringLiteral("安全生产培训"),   QStringLiteral("客户服务礼仪"),
    QStringLiteral("项目管理实战"),   QStringLiteral("高效沟通技巧"),   QStringLiteral("团队建设拓展"),
    QStringLiteral("时间管理训练营"), QStringLiteral("质量管理体系"),   QStringLiteral("产品知识讲堂"),
    QStringLiteral("档案管理规范"),   QStringLiteral("信息安全意识"),   QStringLiteral("办公软件进阶"),
    QStringLiteral("创新思维训练"),   QStringLiteral("精益生产实践"),   QStringLiteral("消防安全演练")};
const QStringList kTrainingTypes{QStringLiteral("内训"), QStringLiteral("外训"), QStringLiteral("公开课")};
// The users who sign in to the app: a class lists them only once they sign up.
bool isSampleUser(qint64 id)
{
    return id == SamplePeople::kLi || id == SamplePeople::kHan || id == SamplePeople::kWang || id == SamplePeople::kZhaoQiang;
}

// The colleagues of the tenant who take part in a class, each class starting elsewhere among
// them so that classes differ.
QList<const SamplePerson *> classmatesOf(const QString &tenant, qint64 classId)
{
    QList<const SamplePerson *> people = SamplePeople::ofTenant(tenant);
    people.removeIf([](const SamplePerson *person) { return isSampleUser(person->id); });
    if (people.isEmpty())
        return people;
    // Turns the list round without losing anyone: class 301 among 10 colleagues gives 2107 % 10 =
    // 7, so the person at index 7 leads and those at 0 to 6 follow at the end. The return above
    // for an empty list keeps the modulo from dividing by zero.
    const qsizetype offset = (classId * 7) % people.size();
    return people.mid(offset) + people.mid(0, offset);
}

// Carries no apply_time; participantsOf adds it, and its absence marks the participant who has to
// stay last.
QJsonObject studentJson(const SamplePerson &person)
{
    return QJsonObject{{QStringLiteral("student_name"), person.name},
                       {QStringLiteral("student_img"), SamplePeople::photoAddress(person.id)}};
}

// Used for the sign-up and training times of the details and for publication times; the rows'
// training times and the sign-in slots go out in minutes.
const QString kSecondsPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString kMinutesPattern = QStringLiteral("yyyy-MM-dd HH:mm");

// A class's calendar in days from today. What a class's status says of it (sign-up not yet
// open, open, closed; training to come, under way, over) its dates say too.
struct TrainingSchedule
{
    // Negative numbers lie in the past. In each case below the four rise in this order, so sign-up
    // closes before the training begins; the hours are added where the dates are built.
    int applyOpens;
    int applyCloses;
    int trainingBegins;
    int trainingEnds;
};

TrainingSchedule trainingScheduleOf(qint64 status, bool applyEnded)
{
    // applyEnded matters for status 4 alone: class 305 closes its sign-up in two days, class 306
    // closed it two days ago. Elsewhere the status settles the dates.
    switch (status) {
    case 1:  // sign-up not yet open
        return {3, 10, 14, 16};
    case 3:  // sign-up closed, training to come
        return {-25, -2, 3, 5};
    case 4:  // awaiting the training; sign-up still open unless it has ended
        return {-25, applyEnded ? -2 : 2, 4, 6};
    case 5:  // under way: two days ago to tomorrow
        return {-30, -5, -2, 1};
    case 6:  // over
        return {-40, -15, -10, -8};
    case 7:  // cancelled before it began
        return {-25, -2, 5, 7};
    default: // sign-up open, and the states the client does not know
        return {-25, 5, 7, 9};
    }
}

} // namespace

// The order of the steps counts: openOrder is collected from classes, so both groups of classes
// must be in place before it. The picture name is joined straight to pictureBase, which therefore
// has to end with its separator.
TrainingDevData::TrainingDevData(const QString &pictureBase)
    : m_pictureBase(pictureBase)
{
    const QString picture = pictureBase + QStringLiteral("small.png");
    // The sign-ups' times; who signed up is the class's colleagues of the tenant asking.
    const auto makeStudents = [](const QDateTime &applyOpens, int count, int minuteFrom, bool lastWithoutTime) {
        QList<QJsonObject> students;
        for (int i = 0; i < count; ++i) {
            // Sign-ups come one a minute in days of 600 minutes, from 8:00 to 17:59, starting the
            // day after sign-up opens. Class 318 starts at minute 850: 850 / 600 puts it on the
            // second day, 850 / 60 % 10 = 4 makes it 12 o'clock and 850 % 60 = 10 gives 12:10.
            QJsonObject student;
            if (!(lastWithoutTime && i == count - 1))
                student.insert(QStringLiteral("apply_time"),
                               SampleCalendar::text(SampleCalendar::on(applyOpens.date().addDays(1 + (minuteFrom + i) / 600),
                                                                       QTime(8 + ((minuteFrom + i) / 60) % 10, (minuteFrom + i) % 60))));
            students.append(student);
        }
        return students;
    };

    // The eighteen named classes, 301 to 318: every status, assigned and sign-up classes, a
    // full one, no places, null counts, blank contacts, phones with spaces and dashes.
    struct Sample
    {
        int status;
        int assignType;
        int studentCount;  // -1: null, -2: left out
        // Also the number of sign-up times made; -1 makes none.
        int participants;  // -1: apply_count null
        // Sent as is_apply_end and, for status 4, also moves the closing date into the past.
        bool applyEnd;
        const char *principal;
        const char *phone;
        // Only the flag in the answer. The slots themselves are given by class id further down,
        // which is how 317 can have the flag and no slot.
        bool signPoint;
    };
    // The position makes the id, 301 + i, and also picks the name. An entry put in the middle
    // would shift every later class away from the cases below that test for a fixed id, and more
    // entries than kTrainingNames has would read past its end.
    const Sample samples[] = {
        {2, 1, 30, 12, false, "张老师", "138 0013 8000", false},   // 301 sign-up open
        {2, 1, 20, 20, false, "李老师", "021-6088-1234", false},   // 302 full
        {1, 1, 0, -1, false, "王老师", "13900139000", false},      // 303 not yet open, no places
        {3, 1, -2, 8, true, "   ", "", false},                      // 304 closed, no contact person
        {4, 1, 40, 15, false, "赵老师", "   ", false},              // 305 awaiting, cancel allowed
        {4, 0, 30, 18, true, "钱老师", "+86 (10) 8888-6666", false},// 306 assigned
        {5, 1, 30, 20, true, "孙老师", "137-0000-1111", true},      // 307 in training, three signSlots
        {5, 1, 30, 10, true, "周老师", "13600136000", true},        // 308 in training, not signed up
        {6, 1, 30, 9, true, "吴老师", "13500135000", false},        // 309 ended, may evaluate
        {6, 1, 30, 9, true, "郑老师", "13400134000", false},        // 310 ended, evaluated
        {7, 1, 30, 3, true, "冯老师", "13300133000", false},        // 311 cancelled
        {0, 1, 30, 3, false, "陈老师", "13200132000", false},       // 312 unknown status
        {8, 1, 30, 3, false, "褚老师", "13100131000", false},       // 313 unknown status
        {2, 0, 30, 6, false, "卫老师", "13000130000", false},       // 314 assigned, reported open
        {5, 1, 30, 6, true, "蒋老师", "15900159000", false},        // 315 date without seconds
        {5, 1, 30, 6, true, "沈老师", "15800158000", true},         // 316 one slot
        {5, 1, 30, 6, true, "韩老师", "15700157000", true},         // 317 signSlots promised, none given
        {2, 1, 60, 45, false, "杨老师", "15600156000", false},      // 318 many participants
    };
    for (int i = 0; i < int(std::size(samples)); ++i) {
        const Sample &sample = samples[i];
        Klass klass;
        klass.id = 301 + i;
        const QString name = kTrainingNames.at(i);
        const int minuteFrom = i * 50;
        const TrainingSchedule days = trainingScheduleOf(sample.status, sample.applyEnd);
        // Kept as a date beside the formatted text, because participantsOf reckons the sample
        // users' sign-up times from it.
        klass.applyOpens = SampleCalendar::at(days.applyOpens, QTime(9, 0));
        klass.participants = makeStudents(klass.applyOpens, std::max(0, sample.participants), minuteFrom, klass.id == 318);
        // Needs a positive number of places: 302 with 20 of 20 is full, 318 with 45 of 60 is not,
        // and neither 303 with 0 places nor 304 with the count left out counts as full.
        klass.full = sample.studentCount > 0 && sample.participants >= sample.studentCount;
        // The part of the detail that is the same for each user. detailFor adds apply_count where
        // it is missing, the students, is_apply and the slots with their states.
        QJsonObject detail{
            {QStringLiteral("training_id"), klass.id},
            {QStringLiteral("training_name"), name},
            {QStringLiteral("training_img_url"), picture},
            {QStringLiteral("begin_apply_time"), SampleCalendar::text(klass.applyOpens, kSecondsPattern)},
            {QStringLiteral("end_apply_time"), SampleCalendar::text(days.applyCloses, QTime(18, 0), kSecondsPattern)},
            {QStringLiteral("begin_training_time"),
             SampleCalendar::text(days.trainingBegins, QTime(9, 0), klass.id == 315 ? kMinutesPattern : kSecondsPattern)},
            {QStringLiteral("end_training_time"), SampleCalendar::text(days.trainingEnds, QTime(17, 30), kSecondsPattern)},
            {QStringLiteral("address"), QStringLiteral("总部大楼 %1 楼培训室").arg(3 + i % 5)},
            {QStringLiteral("remark"), i % 4 == 3 ? QStringLiteral("  ")
                                                   : QStringLiteral("本课程帮助学员掌握%1的核心方法，结合案例演练与小组讨论，"
                                                                    "课后提交学习心得。").arg(name)},
            {QStringLiteral("principal"), QString::fromUtf8(sample.principal)},
            {QStringLiteral("principal_phone"), QString::fromUtf8(sample.phone)},
            {QStringLiteral("training_status"), sample.status},
            {QStringLiteral("assign_type"), sample.assignType},
            {QStringLiteral("is_apply_end"), sample.applyEnd},
            {QStringLiteral("is_allow_comment"), klass.id != 310},
            {QStringLiteral("is_about_to"), klass.id == 301 || klass.id == 305},
            {QStringLiteral("has_sign_point"), sample.signPoint},
        };
        // The -2 of class 304 meets neither branch, so the key is absent; the 0 of class 303 is
        // sent as a number.
        if (sample.studentCount == -1)
            detail.insert(QStringLiteral("student_count"), QJsonValue());
        else if (sample.studentCount >= 0)
            detail.insert(QStringLiteral("student_count"), sample.studentCount);
        // The null survives, since detailFor fills in a count only where the key is absent. The
        // row of 303 gets no such null, and rowFor counts its participants as usual.
        if (sample.participants < 0)
            detail.insert(QStringLiteral("apply_count"), QJsonValue());
        klass.detail = detail;
        // The row repeats the status and the is_about_to test of the detail, so a change to one
        // belongs in both. Publication goes back a day per class: 301 was published yesterday, 302
        // the day before.
        klass.row = QJsonObject{
            {QStringLiteral("training_id"), klass.id},
            {QStringLiteral("training_name"), name},
            {QStringLiteral("training_type_name"), kTrainingTypes.at(i % kTrainingTypes.size())},
            {QStringLiteral("training_img_url"), picture},
            {QStringLiteral("begin_time"), SampleCalendar::text(days.trainingBegins, QTime(9, 0), kMinutesPattern)},
            {QStringLiteral("end_time"), SampleCalendar::text(days.trainingEnds, QTime(17, 30), kMinutesPattern)},
            {QStringLiteral("training_status"), sample.status},
            {QStringLiteral("is_about_to"), klass.id == 301 || klass.id == 305},
            {QStringLiteral("apply_publish_time"), SampleCalendar::text(-1 - i, QTime(10, 0), kSecondsPattern)},
        };
        // A morning slot of a day of the training, and today's slot, open all day so that it
        // is open whenever the samples are tried.
        const auto morning = [](qint64 id, int day, bool signedByDefault) {
            // signedByDefault makes the slot count as signed for a user without a recorded state
            // of their own.
            return Slot{id, SampleCalendar::at(day, QTime(8, 30)), SampleCalendar::at(day, QTime(9, 0)), signedByDefault};
        };
        const auto allDay = [](qint64 id) {
            return Slot{id, SampleCalendar::at(0, QTime(0, 0)), SampleCalendar::at(0, QTime(23, 59)), false};
        };
        // slotStates is keyed by user and slot id without the class, so slot ids must be unique
        // across all classes; here each is the class id with a digit added.
        if (klass.id == 307) {
            // Signed in the first morning, absent the next, open today, not yet open tomorrow.
            klass.signSlots = {morning(3071, -2, true), morning(3072, -1, false), allDay(3073), morning(3074, 1, false)};
        } else if (klass.id == 308) {
            klass.signSlots = {allDay(3081)};
        } else if (klass.id == 316) {
            // Closed since yesterday without a default sign-in, so slotState reports an absence
            // unless a state was recorded.
            klass.signSlots = {morning(3161, -1, false)};
        }
        classes.append(klass);
    }

    // Twenty-seven more open classes to page through: publication times with fractions of a
    // second and doubled spaces, one with a null count and one without participants' names.
    for (int i = 0; i < 27; ++i) {
        Klass klass;
        klass.id = 400 + i;
        // Names come round again after 18 classes, but the term number has moved on by then: 400
        // and 418 share a name with terms 2 and 5, so no two titles are alike.
        const QString name = QStringLiteral("%1（第%2期）").arg(kTrainingNames.at(i % kTrainingNames.size())).arg(2 + i / 6);
        // Sign-up not yet open, open, or closed; nobody has signed up before it opens.
        const qint64 status = 1 + i % 3;
        // Status 4 does not occur here, so the second argument changes nothing; the dates follow
        // from the status alone.
        const TrainingSchedule days = trainingScheduleOf(status, status == 3);
        klass.applyOpens = SampleCalendar::at(days.applyOpens, QTime(9, 0));
        klass.participants = makeStudents(klass.applyOpens, status == 1 ? 0 : i % 7, 900 + i * 10, false);
        // Two classes share each day: 400 and 401 were both published nine days ago, at 08:00 and
        // 09:07. Within such a pair the later id is thus the newer one, though across days a
        // higher id is older.
        QString published = SampleCalendar::text(-9 - i / 2, QTime(8 + i % 10, (i * 7) % 60), kSecondsPattern);
        // 100 + i keeps the fraction at three digits: class 404 ends in ".104".
        if (i % 5 == 4)
            published += QStringLiteral(".%1").arg(100 + i);
        if (i % 5 == 3)
            published.replace(QLatin1Char(' '), QStringLiteral("  "));
        // These details lack is_apply_end, is_allow_comment, is_about_to and has_sign_point, which
        // the named classes carry, so a reader of them must cope with absent keys.
        klass.detail = QJsonObject{
            {QStringLiteral("training_id"), klass.id},
            {QStringLiteral("training_name"), name},
            {QStringLiteral("training_img_url"), picture},
            {QStringLiteral("student_count"), 50},
            {QStringLiteral("begin_apply_time"), SampleCalendar::text(klass.applyOpens, kSecondsPattern)},
            {QStringLiteral("end_apply_time"), SampleCalendar::text(days.applyCloses, QTime(18, 0), kSecondsPattern)},
            {QStringLiteral("begin_training_time"), SampleCalendar::text(days.trainingBegins, QTime(9, 0), kSecondsPattern)},
            {QStringLiteral("end_training_time"), SampleCalendar::text(days.trainingEnds, QTime(17, 0), kSecondsPattern)},
            {QStringLiteral("address"), QStringLiteral("分部会议室")},
            {QStringLiteral("remark"), QStringLiteral("面向全员开放报名。")},
            {QStringLiteral("principal"), QStringLiteral("培训中心")},
            {QStringLiteral("principal_phone"), QStringLiteral("400-820-8820")},
            {QStringLiteral("training_status"), status},
            {QStringLiteral("assign_type"), 1},
        };
        klass.row = QJsonObject{
            {QStringLiteral("training_id"), klass.id},
            {QStringLiteral("training_name"), name},
            {QStringLiteral("training_type_name"), kTrainingTypes.at(i % kTrainingTypes.size())},
            {QStringLiteral("training_img_url"), picture},
            {QStringLiteral("begin_time"), SampleCalendar::text(days.trainingBegins, QTime(9, 0), kMinutesPattern)},
            {QStringLiteral("end_time"), SampleCalendar::text(days.trainingEnds, QTime(17, 0), kMinutesPattern)},
            {QStringLiteral("training_status"), status},
            {QStringLiteral("is_about_to"), i % 4 == 0},
            {QStringLiteral("apply_publish_time"), published},
        };
        // Class 404 has a null count in its row only; its detail still gets the counted number.
        if (i == 4)
            klass.row.insert(QStringLiteral("apply_count"), QJsonValue());
        classes.append(klass);
    }

    // The open-class list in the service's own order: the named classes open for sign-up,
    // then the others; the client pages by the publication text of the last row it holds.
    for (const Klass &klass : classes)
        if (klass.id >= 400 || (klass.id <= 304 || klass.id == 318))
            openOrder.append(klass.id);

    // The first sample user's own classes: twenty, then a page that brings 305 again.
    QList<qint64> first;
    // The eighteen named classes and the two after them make up the twenty of the first page.
    for (qint64 id = 301; id <= 318; ++id)
        first.append(id);
    first.append(400);
    first.append(401);
    ownPages = {first, {305, 402, 403}};
    // Sign-ups that exist from the start. participantsOf lists these users on top of the
    // colleagues counted in the table, while full was settled above from the table alone.
    applied[10001] = {305, 307, 309, 310, 316, 317};
    applied[10002] = {307};
}

TrainingDevData::Klass *TrainingDevData::klass(qint64 id)
{
    // An unknown id gives nullptr, which the caller has to check. The pointer leads to the stored
    // class itself, so a change made through it reaches the answers for all users.
    for (Klass &candidate : classes)
        if (candidate.id == id)
            return &candidate;
    return nullptr;
}

bool TrainingDevData::isApplied(qint64 userId, qint64 classId) const
{
    // value() yields an empty collection for a user without sign-ups, so asking adds no entry to
    // applied.
    return applied.value(userId).contains(classId);
}

int TrainingDevData::Slot::outcomeAt(const QDateTime &now) const
{
    // Both ends belong to the slot: for 8:30 to 9:00, 8:29 gives 0, 9:00 sharp gives 1 and 9:01
    // gives 2.
    if (now < begin)
        return 0;
    return now <= end ? 1 : 2;
}

int TrainingDevData::slotState(qint64 userId, const Slot &slot) const
{
    // A recorded state comes first, then the default sign-in, and only then the clock. Without
    // recorded states the slots of class 307 give, on the day the store is built, 1 for 3071, 2
    // for 3072 and 0 for both 3073 and 3074.
    const QHash<qint64, int> states = slotStates.value(userId);
    if (states.contains(slot.id))
        return states.value(slot.id);
    if (slot.signedByDefault)
        return 1;
    // A slot that closed without a sign-in is an absence; it is never offered again.
    return slot.end < SampleCalendar::now() ? 2 : 0;
}

QJsonArray TrainingDevData::signRecordFor(qint64 userId, const Klass &klass) const
{
    QJsonArray rows;
    for (const Slot &slot : klass.signSlots) {
        const int state = slotState(userId, slot);
        // State 0 means there is nothing to record yet, whether the slot is open or still to come.
        // Class 307 without recorded states thus gives two rows, one signed and one absent, while
        // detailFor lists all four slots.
        if (state == 0)
            continue;
        rows.append(QJsonObject{{QStringLiteral("begin_sign_time"), SampleCalendar::text(slot.begin, kMinutesPattern)},
                                {QStringLiteral("end_sign_time"), SampleCalendar::text(slot.end, kMinutesPattern)},
                                {QStringLiteral("signing_status"), state}});
    }
    return rows;
}

QList<QJsonObject> TrainingDevData::participantsOf(qint64 userId, const Klass &klass) const
{
    // Each tenant's own sign-ups: as many of its colleagues as the class has sign-ups.
    const QString tenant = SamplePeople::tenantOf(userId);
    const QList<const SamplePerson *> classmates = classmatesOf(tenant, klass.id);
    QList<QJsonObject> result;
    // Stops at the shorter of the two lists: a class with 12 sign-ups in a tenant of 5 colleagues
    // shows 5.
    for (qsizetype i = 0; i < klass.participants.size() && i < classmates.size(); ++i) {
        QJsonObject student = studentJson(*classmates.at(i));
        for (auto it = klass.participants.at(i).begin(); it != klass.participants.at(i).end(); ++it)
            student.insert(it.key(), it.value());
        result.append(student);
    }
    // The sample users come from applied, the asker among them if signed up. classmatesOf leaves
    // these users out, so nobody is listed twice.
    for (auto it = applied.cbegin(); it != applied.cend(); ++it) {
        const SamplePerson *person = SamplePeople::byId(it.key());
        // A sign-up from another tenant stays hidden, as does a user id without a person behind
        // it.
        if (!it.value().contains(klass.id) || !person || person->tenant != tenant)
            continue;
        QJsonObject me = studentJson(*person);
        // The fifth day after opening lies behind the made sign-ups, which fall on the first or
        // second, so adding at the end keeps the list in time order. The minute comes from the
        // user id: 10001 % 60 = 41 gives 08:41.
        me.insert(QStringLiteral("apply_time"),
                        SampleCalendar::text(SampleCalendar::on(klass.applyOpens.date().addDays(5), QTime(8, int(it.key() % 60)))));
        // The participant without a sign-up time stays last.
        if (!result.isEmpty() && !result.last().contains(QStringLiteral("apply_time")))
            result.insert(result.size() - 1, me);
        else
            result.append(me);
    }
    return result;
}

QJsonObject TrainingDevData::rowFor(qint64 userId, const Klass &klass) const
{
    // Works on a copy, since klass.row is shared by all users.
    QJsonObject row = klass.row;
    const QList<QJsonObject> students = participantsOf(userId, klass);
    // contains() is true for a null as well, so the null of class 404 is kept.
    if (!row.contains(QStringLiteral("apply_count")))
        row.insert(QStringLiteral("apply_count"), int(students.size()));
    // At most three names, in list order; a class without participants gets an empty text.
    QStringList names;
    for (int i = 0; i < students.size() && i < 3; ++i)
        names.append(students.at(i).value(QStringLiteral("student_name")).toString());
    row.insert(QStringLiteral("apply_student_name"), names.join(QLatin1Char(',')));
    row.insert(QStringLiteral("is_apply"), isApplied(userId, klass.id));
    return row;
}

QJsonObject TrainingDevData::detailFor(qint64 userId, const Klass &klass) const
{
    QJsonObject detail = klass.detail;
    const QList<QJsonObject> students = participantsOf(userId, klass);
    if (!detail.contains(QStringLiteral("apply_count")))
        detail.insert(QStringLiteral("apply_count"), int(students.size()));
    // At most eight students are sent, while apply_count gives the number of all of them.
    QJsonArray shown;
    for (int i = 0; i < students.size() && i < 8; ++i)
        shown.append(students.at(i));
    detail.insert(QStringLiteral("apply_students"), shown);
    detail.insert(QStringLiteral("is_apply"), isApplied(userId, klass.id));
    // Slots of every state are listed here, with their ids, unlike in signRecordFor.
    QJsonArray signings;
    for (const Slot &slot : klass.signSlots)
        signings.append(QJsonObject{{QStringLiteral("id"), slot.id},
                                    {QStringLiteral("begin_sign_time"), SampleCalendar::text(slot.begin, kMinutesPattern)},
                                    {QStringLiteral("end_sign_time"), SampleCalendar::text(slot.end, kMinutesPattern)},
                                    {QStringLiteral("sign_state"), slotState(userId, slot)}});
    detail.insert(QStringLiteral("signings"), signings);
    // A class the user has evaluated takes no second evaluation: this replaces the true that came
    // with the class, so 309 then answers as 310 does from the start.
    if (evaluations.value(userId).contains(klass.id))
        detail.insert(QStringLiteral("is_allow_comment"), false);
    return detail;
}

QStringList TrainingDevData::refusedIn(const QString &comment) const
{
    // Returns each refused word the comment contains, in the order of refusedWords and regardless
    // of case; an empty list means none was found. Words also match inside longer ones, and an
    // empty entry would match every comment.
    QStringList found;
    for (const QString &word : refusedWords)
        if (comment.contains(word, Qt::CaseInsensitive))
            found.append(word);
    return found;
}

QJsonObject TrainingDevData::templateFor(qint64 userId, qint64 classId) const
{
    // Without an evaluation this is a default Evaluation, and an item whose id is not in its
    // levels goes out without user_score.
    const Evaluation given = evaluations.value(userId).value(classId);
    struct Group
    {
        qint64 id;
        QString name;
        QList<std::pair<qint64, QString>> items;
    };
    // Levels are looked up by item id without the group, so item ids must differ across groups.
    const QList<Group> groups{
        {1, QStringLiteral("课程内容"),
         {{11, QStringLiteral("内容实用")}, {12, QStringLiteral("结构清晰")}, {13, QStringLiteral("案例丰富")}}},
        {2, QStringLiteral("讲师表现"), {{21, QStringLiteral("表达能力")}, {22, QStringLiteral("课堂互动")}}},
    };
    QJsonArray detail;
    // Only these two classes have a form to fill in; the others get an empty evaluations_detail.
    const bool ended = classId == 309 || classId == 310;
    for (const Group &group : groups) {
        if (!ended)
            break;
        QJsonArray items;
        for (const auto &[id, name] : group.items) {
            QJsonObject item{{QStringLiteral("content_id"), id},
                             {QStringLiteral("content_name"), name},
                             {QStringLiteral("score"), 5},
                             {QStringLiteral("user_content_id"), QString()}};
            if (given.levels.contains(id))
                item.insert(QStringLiteral("user_score"), given.levels.value(id));
            items.append(item);
        }
        detail.append(QJsonObject{{QStringLiteral("dimension_id"), group.id},
                                  {QStringLiteral("dimension_name"), group.name},
                                  {QStringLiteral("dimension_content"), items}});
    }
    // The range test guards the index into kTrainingNames: 309 takes entry 8, and an id outside
    // 301 to 318 gets an empty name.
    const QString name = classId >= 301 && classId <= 318 ? kTrainingNames.at(classId - 301) : QString();
    return QJsonObject{{QStringLiteral("training_id"), classId},
                       {QStringLiteral("training_name"), name},
                       {QStringLiteral("evaluations_detail"), detail}};
}

QJsonObject TrainingDevData::rankingFor(qint64 userId, const QJsonObject &profile, qint64 classId) const
{
    const QJsonValue staffId = profile.value(QStringLiteral("staff_id"));
    // Ten scores for the ten rows the loop allows; a higher limit there needs more scores here.
    // They fall from first to last, so rank i + 1 agrees with them.
    const double scores[] = {96, 90, 88.5, 85, 82, 80, 77.5, 75, 70, 66};
    const QList<const SamplePerson *> classmates = classmatesOf(SamplePeople::tenantOf(userId), classId);
    QJsonArray rows;
    for (int i = 0; i < 10 && i < classmates.size(); ++i) {
        const SamplePerson &person = *classmates.at(i);
        QJsonObject row{{QStringLiteral("staff_id"), person.staffId},
                        {QStringLiteral("staff_name"), person.name},
                        {QStringLiteral("img"), SamplePeople::photoAddress(person.id)},
                        {QStringLiteral("score"), scores[i]},
                        {QStringLiteral("rank"), i + 1},
                        {QStringLiteral("time_spend"), QStringLiteral("%1分钟").arg(30 + i)}};
        // The asker takes the place of the second classmate. The row's score of 90 and rank 2 are
        // the same as my_score and my_rank below, and must change together with them.
        if (classId == 309 && i == 1) {
            row.insert(QStringLiteral("staff_id"), staffId);
            row.insert(QStringLiteral("staff_name"), profile.value(QStringLiteral("person_name")));
            row.insert(QStringLiteral("img"), profile.value(QStringLiteral("header_url")));
        }
        rows.append(row);
    }
    QJsonObject answer{{QStringLiteral("rank_data"), rows}};
    if (classId == 309) {
        answer.insert(QStringLiteral("state"), true);
        answer.insert(QStringLiteral("my_score"), 90);
        answer.insert(QStringLiteral("my_rank"), 2);
    } else if (classId == 310) {
        // A null state, and a rank of 57 that lies beyond the ten rows listed.
        answer.insert(QStringLiteral("state"), QJsonValue());
        answer.insert(QStringLiteral("my_score"), 61.5);
        answer.insert(QStringLiteral("my_rank"), 57);
    } else if (classId == 316) {
        // my_rank is left out altogether, where the remaining classes send 0.
        answer.insert(QStringLiteral("state"), false);
        answer.insert(QStringLiteral("my_score"), 0);
    } else {
        answer.insert(QStringLiteral("state"), false);
        answer.insert(QStringLiteral("my_score"), 0);
        answer.insert(QStringLiteral("my_rank"), 0);
    }
    return answer;
}

std::shared_ptr<TrainingDevData> TrainingDevData::of(const DevServer &server)
{
    // The shared pointer keeps the store alive for as long as the caller holds it.
    return ServerStores<TrainingDevData>::of(server);
}
