#include "DevServer.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ServerStores.h"
#include "world/SamplePeople.h"

#include <QJsonArray>
#include <QJsonObject>

// The organisation on the account service: top departments, one department's staff and
// sub-departments, and a staff search by name that pages after "last_item_id".
namespace {

struct Department
{
    qint64 id = 0;
    QString name;
    qint64 parent = 0;
    // How the sub-tree answer is shaped.
    enum class Shape { Normal, EmptyLists, NoKeys } shape = Shape::Normal;
};

struct Staff
{
    qint64 staffId = 0;
    QString name;
    qint64 accountId = 0;
    QString accountName;
    qint64 departmentId = 0;
};

struct Organisation
{
    QList<Department> departments;
    QList<Staff> staffs;
    Endpoints::AddressBookSwitches switches;
};

std::shared_ptr<Organisation> sampleOrganisation()
{
    auto org = std::make_shared<Organisation>();
    using Shape = Department::Shape;
    org->departments = {
        {1, QStringLiteral("总经办"), 0},
        {2, QStringLiteral("研发中心"), 0},
        {3, QStringLiteral("市场部"), 0},
        {4, QStringLiteral("人力资源部"), 0},
        {5, QStringLiteral("筹备组"), 0, Shape::EmptyLists},
        {6, QStringLiteral("外派办事处"), 0, Shape::NoKeys},
        {21, QStringLiteral("客户端组"), 2},
        {22, QStringLiteral("服务端组"), 2},
        {211, QStringLiteral("移动开发小组"), 21},
        {31, QStringLiteral("华东区"), 3},
        {311, QStringLiteral("上海办"), 31},
        {41, QStringLiteral("培训组"), 4},
    };
    const QStringList surnames{QStringLiteral("王"), QStringLiteral("李"), QStringLiteral("张"), QStringLiteral("刘"),
                               QStringLiteral("陈"), QStringLiteral("杨"), QStringLiteral("赵"), QStringLiteral("黄"),
                               QStringLiteral("周")};
    const QStringList given{QStringLiteral("伟"), QStringLiteral("芳"), QStringLiteral("娜"), QStringLiteral("敏"),
                            QStringLiteral("静"), QStringLiteral("磊"), QStringLiteral("洋")};
    const QList<qint64> homes{1, 2, 21, 22, 211, 3, 31, 311, 4, 41};
    for (int i = 0; i < 60; ++i) {
        Staff staff;
        staff.staffId = 1001 + i;
        // Nine surnames by seven given names: every name differs.
        staff.name = surnames.at(i % surnames.size()) + given.at(i % given.size());
        staff.accountId = 5001 + i;
        staff.accountName = QStringLiteral("user%1").arg(staff.staffId);
        staff.departmentId = homes.at(i % homes.size());
        org->staffs.append(staff);
    }
    return org;
}

const Department *departmentOf(const Organisation &org, qint64 id)
{
    for (const Department &department : org.departments) {
        if (department.id == id)
            return &department;
    }
    return nullptr;
}

QJsonObject departmentJson(const Department &department)
{
    return QJsonObject{{QStringLiteral("department_id"), department.id},
                       {QStringLiteral("department_name"), department.name},
                       {QStringLiteral("department_code"), QStringLiteral("D%1").arg(department.id)}};
}

QJsonObject staffJson(const Organisation &org, const Staff &staff)
{
    const Department *home = departmentOf(org, staff.departmentId);
    return QJsonObject{{QStringLiteral("staff_id"), staff.staffId},
                       {QStringLiteral("staff_name"), staff.name},
                       {QStringLiteral("account_id"), staff.accountId},
                       {QStringLiteral("account_name"), staff.accountName},
                       {QStringLiteral("department_id"), QString::number(staff.departmentId)},
                       {QStringLiteral("department_name"), home ? home->name : QString()},
                       {QStringLiteral("header_url"), SamplePeople::photoAddress(staff.accountId)}};
}

} // namespace

namespace Endpoints {

std::optional<Colleague> addressBookColleague(const DevServer &server, qint64 accountId)
{
    const std::shared_ptr<Organisation> org = ServerStores<Organisation>::of(server);
    if (!org)
        return std::nullopt;
    for (const Staff &staff : org->staffs) {
        if (staff.accountId == accountId) {
            const Department *home = departmentOf(*org, staff.departmentId);
            return Colleague{staff.name, home ? home->name : QString()};
        }
    }
    return std::nullopt;
}

AddressBookSwitches &addressBookSwitches(const DevServer &server)
{
    return ServerStores<Organisation>::of(server)->switches;
}

void installAddressBook(DevServer &server)
{
    auto org = sampleOrganisation();
    ServerStores<Organisation>::set(server, org);
    const QString account = QStringLiteral("account");

    server.route(account, "GET", QStringLiteral("department/listTopDepartment"), [org](const DevRequest &) {
        QJsonArray top;
        for (const Department &department : org->departments) {
            if (department.parent == 0)
                top.append(departmentJson(department));
        }
        return DevResponse::json(QJsonObject{{QStringLiteral("department_vo_list"), top}});
    });

    server.route(account, "GET", QStringLiteral("staff/listStaffAndDepartment"), [org](const DevRequest &request) {
        const qint64 id = request.param(QStringLiteral("department_id")).toLongLong();
        const Department *department = departmentOf(*org, id);
        if (!department)
            return DevResponse::error(404, QStringLiteral("部门不存在"), 404);
        DevResponse response;
        if (department->shape == Department::Shape::NoKeys) {
            response = DevResponse::json(QJsonObject{});
        } else {
            QJsonArray staffs;
            QJsonArray subs;
            if (department->shape == Department::Shape::Normal) {
                for (const Staff &staff : org->staffs) {
                    if (staff.departmentId == id)
                        staffs.append(staffJson(*org, staff));
                }
                for (const Department &sub : org->departments) {
                    if (sub.parent == id)
                        subs.append(departmentJson(sub));
                }
            }
            response = DevResponse::json(
                QJsonObject{{QStringLiteral("staff_vo_list"), staffs}, {QStringLiteral("department_vo_list"), subs}});
        }
        response.delayMs = org->switches.subTreeDelayMs;
        return response;
    });

    server.route(account, "GET", QStringLiteral("staff/listStaffByStaffName"), [org](const DevRequest &request) {
        const QString name = request.param(QStringLiteral("staff_name"));
        const QString last = request.param(QStringLiteral("last_item_id"));
        const qint64 after = last.isEmpty() ? 0 : last.toLongLong();
        qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
        if (count <= 0)
            count = 1000;
        if (org->switches.searchPageLimit > 0)
            count = std::min<qint64>(count, org->switches.searchPageLimit);
        QJsonArray page;
        for (const Staff &staff : org->staffs) {
            if (staff.staffId <= after || !staff.name.contains(name))
                continue;
            page.append(staffJson(*org, staff));
            if (page.size() >= count)
                break;
        }
        return DevResponse::json(page);
    });
}

} // namespace Endpoints
