/*
 * Keeps the advertisement lists in memory and mirrors them to one archive file. The shared store
 * is filled from that file at first use. A successful fetch replaces one list, writes the whole
 * store back and only then calls the caller, so the callback sees the store already updated.
 */
#include "home/data/AdManager.h"

#include "core/model/ObjectArchiver.h"
#include "core/net/ResponseObject.h"
#include "home/data/requests/AdReqInfo.h"
#include "platform/AppPaths.h"
#include "platform/AppScoped.h"

LUMORA_REGISTER_MODEL(AdManager)

namespace {

std::shared_ptr<AdManager> &adManagerSlot()
{
    return appScopedSlot<std::shared_ptr<AdManager>>();
}

// Written into the archive as its class entry and compared when the file is read back.
const QString kAdManagerClass = QString::fromLatin1(AdManager::staticMetaObject.className());

// A list read from the file keeps only advertisements; anything else in it is dropped.
void dropNonAds(QList<AdModel::Ptr> &ads)
{
    ads.removeAll(AdModel::Ptr());
}

} // namespace

std::shared_ptr<AdManager> AdManager::shareInstance()
{
    auto &slot = adManagerSlot();
    if (slot)
        return slot;
    auto manager = std::make_shared<AdManager>();
    const auto archive = ObjectArchiver::readFile(filePath());
    // An archive without a class entry is refused too: the missing value reads as an empty string,
    // which differs from the name.
    if (archive && archive->value(ObjectArchiver::kClassKey).toString() == kAdManagerClass) {
        ObjectArchiver::unarchive(*archive, *manager);
        dropNonAds(manager->indexAds);
        dropNonAds(manager->refuelAds);
        dropNonAds(manager->homeAds);
    }
    slot = manager;
    return slot;
}

void AdManager::dropShared()
{
    adManagerSlot().reset();
}

QString AdManager::filePath()
{
    return AppPaths::documentsFile(kFileName);
}

bool AdManager::save() const
{
    QVariantMap archive = ObjectArchiver::archive(*this);
    // `shareInstance` accepts the file only with this entry, so it must be set before writing.
    archive.insert(ObjectArchiver::kClassKey, kAdManagerClass);
    return ObjectArchiver::archiveToFile(filePath(), archive);
}

void AdManager::fetchIndexAd(AdsSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetch(AdReqInfo::kStartupType, std::move(onSucc), std::move(onError));
}

void AdManager::fetchHomeAd(AdsSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    fetch(AdReqInfo::kHomeType, std::move(onSucc), std::move(onError));
}

void AdManager::fetchRefuelAd(AdsSuccess, BaseRequestInfo::ErrorBlock)
{
    save();
}

// Any type but the start-up one lands in `homeAds`, so a new kind needs its own branch in the
// success handler.
void AdManager::fetch(qint64 type, AdsSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = AdReqInfo::create();
    request->type = type;
    // A weak reference keeps a pending request from prolonging the store's life. If the store is
    // gone when the answer comes, nothing is saved, but the caller still gets the list.
    const std::weak_ptr<AdManager> weak = weak_from_this();
    request->setSuccBlock([weak, type, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        QList<AdModel::Ptr> ads = answer.listOf<AdModel>();
        if (const std::shared_ptr<AdManager> self = weak.lock()) {
            (type == AdReqInfo::kStartupType ? self->indexAds : self->homeAds) = ads;
            // A failed save is not reported: the list in memory is already the new one.
            self->save();
        }
        if (onSucc)
            onSucc(operation, ads);
    });
    // The screens fall back to the stored list; a failure never shows a message of its own.
    request->setErrorBlock(onError ? std::move(onError) : [](RequestOperation *, const ErrorInfoPtr &) {});
    request->start();
}
