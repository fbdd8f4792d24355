/*
 * Answers organisation requests from the fixed sample people, choosing the tenant by the asking
 * user's id. A client starts at the top departments, opens one by its id to get its staff and
 * sub-departments, and goes on with the ids it received; the name search stands apart from that
 * walk. The switches in the shared AddressBook let a caller slow the department answers or shorten
 * the search pages while the server runs.
 */
#include "DevServer.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ServerStores.h"
#include "world/SamplePeople.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

// The organisation on the account service, the asking user's tenant's: the departments below
// its root, one department's staff and sub-departments, and a staff search by name that pages
// after "last_item_id".
namespace {

// Held jointly by the server's store and by the handlers that need it, so a switch changed through
// addressBookSwitches() reaches the next request without installing anything again.
struct AddressBook
{
    Endpoints::AddressBookSwitches switches;
};

// The department abroad answers without its lists, as a careless service does.
constexpr qint64 kKeylessDepartment = 6;

QJsonObject departmentJson(const SampleDepartment &department)
{
    return QJsonObject{{QStringLiteral("department_id"), department.id},
                       {QStringLiteral("department_name"), department.name},
                       {QStringLiteral("department_code"), QStringLiteral("D%1").arg(department.id)}};
}

// A person has two numbers, the staff id, which the search pages by, and the account id, which the
// photo address is made from. The department id is sent as text here but as a number in
// departmentJson().
QJsonObject staffJson(const SamplePerson &person)
{
    return QJsonObject{{QStringLiteral("staff_id"), person.staffId},
                       {QStringLiteral("staff_name"), person.name},
                       {QStringLiteral("account_id"), person.id},
                       {QStringLiteral("account_name"), QStringLiteral("user%1").arg(person.staffId)},
                       {QStringLiteral("department_id"), QString::number(person.departmentId)},
                       {QStringLiteral("department_name"), person.department},
                       {QStringLiteral("header_url"), SamplePeople::photoAddress(person.id)}};
}

} // namespace

namespace Endpoints {

std::optional<Colleague> addressBookColleague(const DevServer &, qint64 accountId)
{
    // Looks people up by account id, not staff id, and without regard to a tenant.
    const SamplePerson *person = SamplePeople::byId(accountId);
    if (!person)
        return std::nullopt;
    return Colleague{person->name, person->department};
}

AddressBookSwitches &addressBookSwitches(const DevServer &server)
{
    // Needs installAddressBook() to have run for this server, since the stored pointer is used
    // without a test. The result is a live reference, not a copy.
    return ServerStores<AddressBook>::of(server)->switches;
}

void installAddressBook(DevServer &server)
{
    auto book = std::make_shared<AddressBook>();
    ServerStores<AddressBook>::set(server, book);
    const QString account = QStringLiteral("account");

    server.route(account, "GET", QStringLiteral("department/listTopDepartment"), [](const DevRequest &request) {
        const QString tenant = SamplePeople::tenantOf(request.userId);
        const QList<SampleDepartment> &departments = SamplePeople::departmentsOf(tenant);
        QJsonArray top;
        // The first department in the list is taken as the root, and its direct children are the
        // top ones; the root itself has parent 0 and is skipped. An empty list is no problem, as
        // first() is not reached then.
        for (const SampleDepartment &department : departments) {
            if (department.parent != 0 && department.parent == departments.first().id)
                top.append(departmentJson(department));
        }
        return DevResponse::json(QJsonObject{{QStringLiteral("department_vo_list"), top}});
    });

    server.route(account, "GET", QStringLiteral("staff/listStaffAndDepartment"), [book](const DevRequest &request) {
        const QString tenant = SamplePeople::tenantOf(request.userId);
        const qint64 id = request.param(QStringLiteral("department_id")).toLongLong();
        // Looked up within the asking user's tenant, so an id of another tenant is answered with
        // 404 like an unknown one.
        const SampleDepartment *department = SamplePeople::department(tenant, id);
        if (!department)
            return DevResponse::error(404, QStringLiteral("部门不存在"), 404);
        DevResponse response;
        if (id == kKeylessDepartment) {
            response = DevResponse::json(QJsonObject{});
        } else {
            QJsonArray staffs;
            for (const SamplePerson *person : SamplePeople::inDepartment(tenant, id))
                staffs.append(staffJson(*person));
            QJsonArray subs;
            for (const SampleDepartment &sub : SamplePeople::departmentsOf(tenant)) {
                if (sub.parent == id)
                    subs.append(departmentJson(sub));
            }
            response = DevResponse::json(
                QJsonObject{{QStringLiteral("staff_vo_list"), staffs}, {QStringLiteral("department_vo_list"), subs}});
        }
        // Set after both branches, so the department without lists is delayed too.
        response.delayMs = book->switches.subTreeDelayMs;
        return response;
    });

    server.route(account, "GET", QStringLiteral("staff/listStaffByStaffName"), [book](const DevRequest &request) {
        const QString name = request.param(QStringLiteral("staff_name"));
        const QString last = request.param(QStringLiteral("last_item_id"));
        const qint64 after = last.isEmpty() ? 0 : last.toLongLong();
        qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
        if (count <= 0)
            count = 1000;
        // The limit can shorten a page but not lengthen it: asking for 50 with a limit of 20 gives
        // 20, asking for 5 gives 5.
        if (book->switches.searchPageLimit > 0)
            count = std::min<qint64>(count, book->switches.searchPageLimit);
        QList<const SamplePerson *> people = SamplePeople::ofTenant(SamplePeople::tenantOf(request.userId));
        // The cursor relies on rising staff ids. With staff 3, 5 and 8 and a page of two, the
        // first page ends at 5, and the next request, sent with 5, goes on at 8. In another order
        // people would be skipped or repeated.
        std::stable_sort(people.begin(), people.end(),
                         [](const SamplePerson *a, const SamplePerson *b) { return a->staffId < b->staffId; });
        QJsonArray page;
        for (const SamplePerson *person : std::as_const(people)) {
            // An empty name is contained in every name, so a search without one lists the whole
            // tenant.
            if (person->staffId <= after || !person->name.contains(name))
                continue;
            page.append(staffJson(*person));
            if (page.size() >= count)
                break;
        }
        return DevResponse::json(page);
    });
}

} // namespace Endpoints
