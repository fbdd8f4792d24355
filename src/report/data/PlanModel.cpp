/*
 * Holds one plan's fields and turns them to and from the service's JSON. The course id and name
 * live twice, in the plan and in its embedded course, and the two setters write both. Dates travel
 * as local minute text but are held in UTC: parseMinute and formatMinute convert between the two,
 * and minuteOf cuts other dates to the same precision.
 */
#include "report/data/PlanModel.h"

#include <QUuid>

LUMORA_REGISTER_MODEL(PlanModel)

namespace {

const QString kPlanMinuteFormat = QStringLiteral("yyyy-MM-dd HH:mm");

// A wire number that stands only for itself: anything else is nothing (0 once set).
ValueTransformer planValueMap(std::initializer_list<qint64> allowed)
{
    const QList<qint64> values(allowed);
    ValueTransformer transformer;
    transformer.forward = [values](const QVariant &value) -> QVariant {
        bool ok = false;
        // Read as a double so that a fraction is noticed: 1.5 becomes 1 as an integer, differs
        // from 1.5 and gives nothing, while 1 passes if it is allowed.
        const double number = value.toDouble(&ok);
        if (!ok || number != double(qint64(number)) || !values.contains(qint64(number)))
            return {};
        return qint64(number);
    };
    transformer.reverse = [values](const QVariant &value) -> QVariant {
        const qint64 number = value.toLongLong();
        // A value outside the allowed set is written as an invalid variant, not as its number.
        return values.contains(number) ? QVariant(number) : QVariant();
    };
    return transformer;
}

} // namespace

PlanModel::PlanModel()
    : identifier(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
    , course(CourseModel::create())
{
}

PlanModel::PlanModel(const PlanModel &other) = default;
PlanModel &PlanModel::operator=(const PlanModel &other) = default;
PlanModel::~PlanModel() = default;

void PlanModel::setCourseId(const QString &courseId)
{
    m_courseId = courseId;
    // The member is public and may have been set to null, so a missing course is made before it is
    // written to.
    if (!course)
        course = CourseModel::create();
    bool ok = false;
    const qint64 id = courseId.trimmed().toLongLong(&ok);
    // Text that is no integer gives the course id 0, while m_courseId keeps the text as it came: "
    // 42 " gives 42, "abc" gives 0.
    course->course_id = ok ? QVariant(id) : QVariant(qint64(0));
}

void PlanModel::setCourseName(const QString &courseName)
{
    m_courseName = courseName;
    if (!course)
        course = CourseModel::create();
    course->course_name = courseName;
}

QString PlanModel::courseIdText() const
{
    if (!course || !course->course_id.isValid())
        return {};
    return QString::number(course->course_id.toLongLong());
}

std::shared_ptr<PlanModel> PlanModel::deepCopy() const
{
    auto copy = std::make_shared<PlanModel>(*this);
    // The default copy shares the course pointer, so the course is cloned separately; a null
    // course becomes an empty one.
    copy->course = course ? std::make_shared<CourseModel>(*course) : CourseModel::create();
    return copy;
}

JSONKeyPathMap PlanModel::JSONKeyPathsByPropertyKey() const
{
    // The title has no wire field of its own: it shares courseName with the course's name.
    return {{QStringLiteral("identifier"), QStringLiteral("alarmId")},
            {QStringLiteral("type"), QStringLiteral("type")},
            {QStringLiteral("planTitle"), QStringLiteral("courseName")},
            {QStringLiteral("courseId"), QStringLiteral("courseId")},
            {QStringLiteral("courseName"), QStringLiteral("courseName")},
            {QStringLiteral("fireDate"), QStringLiteral("alarmDateTime")},
            {QStringLiteral("status"), QStringLiteral("status")},
            {QStringLiteral("course"), QString()},
            {QStringLiteral("isSynWithServer"), QString()}};
}

ValueTransformer PlanModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("type"))
        return planValueMap({Pushed, Personal});
    if (key == QLatin1String("status"))
        return planValueMap({Active, Deleted});
    if (key == QLatin1String("fireDate")) {
        ValueTransformer transformer;
        transformer.forward = [](const QVariant &value) -> QVariant {
            const QDateTime date = parseMinute(value.toString());
            return date.isValid() ? QVariant(date) : QVariant();
        };
        transformer.reverse = [](const QVariant &value) -> QVariant {
            const QString text = formatMinute(value.toDateTime());
            return text.isEmpty() ? QVariant() : QVariant(text);
        };
        return transformer;
    }
    return BaseModel::JSONTransformerForKey(key);
}

QString PlanModel::formatMinute(const QDateTime &date)
{
    return date.isValid() ? date.toLocalTime().toString(kPlanMinuteFormat) : QString();
}

QDateTime PlanModel::parseMinute(const QString &text)
{
    QDateTime date = QDateTime::fromString(text.trimmed(), kPlanMinuteFormat);
    if (!date.isValid())
        return {};
    date.setTimeSpec(Qt::LocalTime);
    // Held as a moment in UTC: the store's file writes dates as such, and a local date would
    // look up the time zone again for every plan of every save.
    return date.toUTC();
}

QDateTime PlanModel::minuteOf(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toLocalTime();
    // Building the time from hour and minute alone drops the seconds and milliseconds: 10:15:42
    // becomes 10:15:00, which compares equal to the same minute read from the wire.
    return QDateTime(local.date(), QTime(local.time().hour(), local.time().minute()), Qt::LocalTime).toUTC();
}
