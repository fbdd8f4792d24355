#pragma once

#include <QJsonObject>

struct SamplePerson;

// A person's profile as the account service answers it ("account/getLoginInfo" for a user,
// "account/getHomePageDetailInfo" for anyone), made from the sample world's person.
namespace PersonProfile {

QJsonObject of(const SamplePerson &person);
// Sets the experience and what follows from it: the level, its name, the next level's name
// and the experience at which it is reached (0 at the top).
void setExperience(QJsonObject &profile, qint64 exp);

} // namespace PersonProfile
