#pragma once

#include "blog/data/StaffModel.h"
#include "core/net/BaseRequestInfo.h"

#include <optional>

// The address book on the account service (top departments, staff search) and the current
// user's recent contacts: the colleagues last picked for an @-mention, newest first, kept in
// "newlyStaffs.plist" in the user's folder.
class AddressBookManager : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(AddressBookManager)
    Q_PROPERTY(QList<StaffModel::Ptr> newlyStaffs MEMBER newlyStaffs)

public:
    using SuccessBlock = BaseRequestInfo::SuccessBlock;
    using ErrorBlock = BaseRequestInfo::ErrorBlock;
    using StaffsBlock = std::function<void(RequestOperation *, const QList<StaffModel::Ptr> &)>;

    static constexpr qsizetype maxNewlyStaffs = 10;
    static inline const QString kFileName = QStringLiteral("newlyStaffs.plist");

    // Newest first; at most ten, no two with the same staff id.
    QList<StaffModel::Ptr> newlyStaffs;

    // The current user's manager, read from the user's file on first use after a login or
    // logout (empty when the file gives nothing usable).
    static AddressBookManager *defaultManager();
    // Forgets the held manager; the next use reads the file again.
    static void dropShared();

    // Answers the DeptListResInfo.
    void queryTopDepartments(SuccessBlock onSucc, ErrorBlock onError);
    // One page of staff whose name matches, after `lastItemId` when given.
    void searchStaffs(const QString &name, std::optional<qint64> lastItemId, StaffsBlock onSucc, ErrorBlock onError);
    // Puts the colleague first (dropping an earlier entry with the same staff id, and the
    // oldest beyond ten) and writes the file.
    void addNewlyStaffs(const StaffModel::Ptr &staff);
};
