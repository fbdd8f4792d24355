/*
 * Sends address book queries to the service and keeps a short list of recent contacts in step with
 * a file of the current user. The manager is built on first use in an app-scoped slot, filled from
 * the file, and an observer empties the slot when the session changes. The queries only fill in
 * and start a request and touch no held state. Adding a contact changes the list and writes the
 * file at once, so dropping the manager needs no save.
 */
#include "blog/data/AddressBookManager.h"

#include "platform/AppScoped.h"
#include "blog/data/requests/StaffSearchListReqInfo.h"
#include "blog/data/requests/TopDeptListReqInfo.h"
#include "core/model/ObjectArchiver.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "core/session/UserStateObserverDelegate.h"

LUMORA_REGISTER_MODEL(AddressBookManager)

namespace {

std::unique_ptr<AddressBookManager> &addressBookSlot()
{
    return appScopedSlot<std::unique_ptr<AddressBookManager>>();
}

// Empty without a current user; loading and writing are then skipped.
QString addressBookPath()
{
    const UserModel::Ptr user = UserModel::currentUser();
    return user ? user->userResPath(AddressBookManager::kFileName) : QString();
}

// Every change is already on disk, so a login or logout only forgets the held list.
class AddressBookSessionObserver final : public UserStateObserverDelegate
{
public:
    void userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64) override
    {
        // The state is not looked at: any change drops the manager, and the next use reads the
        // file of whoever is current then.
        AddressBookManager::dropShared();
    }
};

void observeAddressBookSession()
{
    // Static because the registry is handed its bare address, which must stay valid after this
    // call.
    static AddressBookSessionObserver observer;
    UserStateObserver::shareObserver()->registObserver(&observer);
}

// Only a list of staff records is taken from the file; anything else gives an empty list.
QList<StaffModel::Ptr> staffsFromArchive(const QVariant &stored)
{
    QList<StaffModel::Ptr> staffs;
    if (stored.metaType().id() != QMetaType::QVariantList)
        return staffs;
    for (const QVariant &entry : stored.toList()) {
        if (entry.metaType().id() != QMetaType::QVariantMap)
            return {};
        const ModelPtr model = ObjectArchiver::unarchiveModel(entry.toMap(), ModelClass::of<StaffModel>());
        auto staff = std::dynamic_pointer_cast<StaffModel>(model);
        // One bad entry discards the whole list, the records already converted included.
        if (!staff)
            return {};
        staffs.append(staff);
    }
    // Of 12 stored records the first 10 stay, which are the newest.
    return staffs.mid(0, AddressBookManager::maxNewlyStaffs);
}

} // namespace

AddressBookManager *AddressBookManager::defaultManager()
{
    auto &slot = addressBookSlot();
    if (!slot) {
        slot = std::make_unique<AddressBookManager>();
        const QString path = addressBookPath();
        if (!path.isEmpty()) {
            if (const auto archive = ObjectArchiver::readFile(path))
                slot->newlyStaffs = staffsFromArchive(archive->value(QStringLiteral("newlyStaffs")));
        }
        observeAddressBookSession();
    }
    return slot.get();
}

void AddressBookManager::dropShared()
{
    addressBookSlot().reset();
}

void AddressBookManager::queryTopDepartments(SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = TopDeptListReqInfo::create();
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void AddressBookManager::searchStaffs(const QString &name, std::optional<qint64> lastItemId, StaffsBlock onSucc,
                                      ErrorBlock onError)
{
    auto request = StaffSearchListReqInfo::create();
    request->staffName = name;
    request->lastItemId = lastItemId;
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &response) {
        if (onSucc)
            onSucc(operation, response.listOf<StaffModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void AddressBookManager::addNewlyStaffs(const StaffModel::Ptr &staff)
{
    if (!staff)
        return;
    QList<StaffModel::Ptr> list = newlyStaffs;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Null entries are skipped. With ids 5, 8, 3 held, adding 8 removes the old 8 and gives 8,
        // 5, 3.
        if (list.at(i) && list.at(i)->staff_id == staff->staff_id) {
            list.removeAt(i);
            break;
        }
    }
    list.prepend(staff);
    // With ten held and a new id put first, the eleventh, the oldest, is cut off here.
    newlyStaffs = list.mid(0, maxNewlyStaffs);
    const QString path = addressBookPath();
    if (!path.isEmpty())
        ObjectArchiver::archiveToFile(path, ObjectArchiver::archive(*this));
}
