#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"
#include "report/data/StaffLoginModel.h"
#include "report/data/StaffStudyModel.h"

#include <QList>

#include <memory>
#include <optional>

// One department of the manager's tree with its sub-departments, mapped from the tree answer
// in one pass, and the staff lists the report screens load department by department.
class DepartmentTreeModel : public BaseModel, public std::enable_shared_from_this<DepartmentTreeModel>
{
    Q_GADGET
    LUMORA_MODEL(DepartmentTreeModel)
    Q_PROPERTY(qint64 departmentId MEMBER departmentId)
    Q_PROPERTY(QString departmentName MEMBER departmentName)
    Q_PROPERTY(QList<std::shared_ptr<DepartmentTreeModel>> subDepartments MEMBER subDepartments)

public:
    using StaffLoginsBlock = std::function<void(RequestOperation *, const QList<StaffLoginModel::Ptr> &)>;
    using StaffStudysBlock = std::function<void(RequestOperation *, const QList<StaffStudyModel::Ptr> &)>;
    using ErrorBlock = BaseRequestInfo::ErrorBlock;

    // The rows a staff-study page asks for; a full page means there may be more.
    static constexpr qint64 staffStudyPageCount = 25;

    qint64 departmentId = 0;
    QString departmentName;
    // In server order; empty for a department without sub-departments.
    QList<std::shared_ptr<DepartmentTreeModel>> subDepartments;
    // None until fetched; an empty list once fetched is never asked again.
    std::optional<QList<StaffLoginModel::Ptr>> staffs;
    std::optional<QList<StaffLoginModel::Ptr>> staffLogins;
    QList<StaffStudyModel::Ptr> staffStudys;
    bool hasMoreStaff = false;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;

    // Each success callback gets the answer of its own request. A failure leaves the lists
    // as they were; the error callback goes to the request unchanged.
    void fetchStaff(StaffLoginsBlock onSucc, ErrorBlock onError);
    void fetchStaffLogin(StaffLoginsBlock onSucc, ErrorBlock onError);
    // The first page replaces the rows; the next page asks after the rows held and appends.
    void fetchStaffStudy(StaffStudysBlock onSucc, ErrorBlock onError);
    void fetchMoreStaffStudy(StaffStudysBlock onSucc, ErrorBlock onError);

private:
    void sendStaffStudy(bool more, StaffStudysBlock onSucc, ErrorBlock onError);

    // A first page asked again drops the answers of the pages asked before it.
    quint64 m_studyGeneration = 0;
};
