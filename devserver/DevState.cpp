/*
 * Keeps the development back end's data in memory: the constructor fills in the sample users, and
 * the lookups scan that list and hand out pointers into it. Tickets tie requests to users:
 * issueTicket stores one for a user id, userForTicket resolves it for each request, and
 * revokeTicket ends it.
 */
#include "DevState.h"

#include "endpoints/PersonProfile.h"
#include "world/SamplePeople.h"

#include <QRandomGenerator>

namespace {

// The result of byId is dereferenced unchecked, so each id used in the constructor must exist in
// SamplePeople.
QJsonObject profileOf(qint64 userId)
{
    return PersonProfile::of(*SamplePeople::byId(userId));
}

} // namespace

// The users are filled by position, so the values must follow the field order of DevUser. The
// final braces leave signedInOn a null date, and loggedInAt keeps its invalid default.
DevState::DevState()
{
    // Two tenants; "T01" is the tenant a multi-tenant build's user types at login.
    users.append(DevUser{10001, QStringLiteral("T01"), 1001, QStringLiteral("li"), QStringLiteral("123456"), false,
                         profileOf(10001),
                         QStringLiteral("6222000010001"), QStringLiteral("880001"), QStringLiteral("13800010001"),
                         QStringLiteral("110101199005120011"), {}});
    // The one sample user with loggedInElsewhere set.
    users.append(DevUser{10002, QStringLiteral("T01"), 1001, QStringLiteral("han"), QStringLiteral("123456"), true,
                         profileOf(10002),
                         QStringLiteral("6222000010002"), QStringLiteral("880002"), QStringLiteral("13800010002"),
                         QStringLiteral("110101199108080022"), {}});
    users.append(DevUser{20001, QStringLiteral("T02"), 1002, QStringLiteral("wang"), QStringLiteral("654321"), false,
                         profileOf(20001),
                         QStringLiteral("6222000020001"), QStringLiteral("880003"), QStringLiteral("13800020001"),
                         QStringLiteral("310101198703030033"), {}});
    // At the top level: no next level to reach.
    users.append(DevUser{20002, QStringLiteral("T02"), 1002, QStringLiteral("zhao"), QStringLiteral("654321"), false,
                         profileOf(20002), QStringLiteral("6222000020002"), QStringLiteral("880004"),
                         QStringLiteral("13800020002"), QStringLiteral("310101198204040044"), {}});
    // T01 names the profile fields its own way; T02 keeps the app's captions.
    captions.insert(QStringLiteral("T01"), QJsonObject{{QStringLiteral("post"), QStringLiteral("岗位名称")},
                                                       {QStringLiteral("position"), QStringLiteral("职务")}});
    newestVersion = QJsonObject{{QStringLiteral("has_new_version"), false},
                                {QStringLiteral("need_update"), false}};
}

// The pointer leads into users, so adding or removing users can invalidate it. Null when the
// tenant and name do not match together.
DevUser *DevState::findUser(const QString &tenantCode, const QString &userName)
{
    for (DevUser &user : users) {
        if (user.tenantCode.compare(tenantCode, Qt::CaseInsensitive) == 0
            && user.userName.compare(userName, Qt::CaseInsensitive) == 0)
            return &user;
    }
    return nullptr;
}

DevUser *DevState::userById(qint64 userId)
{
    for (DevUser &user : users) {
        if (user.userId == userId)
            return &user;
    }
    return nullptr;
}

// User 10001 gets "tk-10001-" and 16 hexadecimal digits, padded with zeros. Earlier tickets of the
// same user stay valid.
QString DevState::issueTicket(qint64 userId)
{
    const QString ticket = QStringLiteral("tk-%1-%2")
                               .arg(userId)
                               .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    tickets.insert(ticket, userId);
    return ticket;
}

// Ends this ticket alone; an unknown one is ignored.
void DevState::revokeTicket(const QString &ticket)
{
    tickets.remove(ticket);
}

// Gives 0 for an unknown ticket, which DevServer takes as not logged in, so no user may have the
// id 0.
qint64 DevState::userForTicket(const QString &ticket) const
{
    return tickets.value(ticket, 0);
}
