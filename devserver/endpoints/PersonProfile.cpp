/*
 * Turns a sample person into the JSON profile that clients receive. of fills in the fixed fields,
 * adds the birthday and photo when the person has them, and leaves everything that depends on
 * experience to setExperience. That one can also be applied to a finished profile, since inserting
 * a key again replaces its value.
 */
#include "endpoints/PersonProfile.h"

#include "world/SampleLevels.h"
#include "world/SamplePeople.h"

namespace PersonProfile {

QJsonObject of(const SamplePerson &person)
{
    QJsonObject profile{
        {QStringLiteral("account_code"), QStringLiteral("A%1").arg(person.id)},
        {QStringLiteral("user_id"), person.id},
        {QStringLiteral("staff_id"), person.staffId},
        {QStringLiteral("person_name"), person.name},
        {QStringLiteral("nick_name"), person.name},
        {QStringLiteral("dept_name"), person.department},
        {QStringLiteral("post_name"), person.post},
        {QStringLiteral("position_name"), person.position},
        {QStringLiteral("sex"), QString::number(person.sex)},
        {QStringLiteral("gold"), person.gold},
        {QStringLiteral("mobile_rpt_usable"), QStringLiteral("True")},
        {QStringLiteral("personal_signature"), person.signature},
        {QStringLiteral("email"), QStringLiteral("user%1@lumora.example.com").arg(person.id)},
    };
    // The key is left out for a person without a valid birthday, so readers must cope with its
    // absence; the photo works the same way.
    if (const QDate birthday = person.birthday(); birthday.isValid())
        profile.insert(QStringLiteral("birthday"), birthday.toString(QStringLiteral("yyyy-MM-dd")));
    if (const QString photo = SamplePeople::photoAddress(person.id); !photo.isEmpty())
        profile.insert(QStringLiteral("header_url"), photo);
    setExperience(profile, person.exp);
    return profile;
}

void setExperience(QJsonObject &profile, qint64 exp)
{
    const SampleLevels::Standing standing = SampleLevels::standingAt(exp);
    profile.insert(QStringLiteral("exp"), exp);
    // The level goes out as a string while exp and max_exp are numbers, and clients depend on
    // those types.
    profile.insert(QStringLiteral("level"), QString::number(standing.level.number));
    profile.insert(QStringLiteral("level_name"), standing.level.name);
    profile.insert(QStringLiteral("next_level_name"), standing.next.name);
    // At the top there is no higher threshold to report, so 0 marks the end of the ladder.
    profile.insert(QStringLiteral("max_exp"), standing.atTop() ? 0 : standing.next.startExp);
}

} // namespace PersonProfile
