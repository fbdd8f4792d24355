#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"
#include "home/data/AdModel.h"

#include <QList>

#include <functional>
#include <memory>

// The advertisements of the start-up screen and the home banner, with the last answer of
// each kind kept in "ad.plist" in the documents folder for every user of the device: when
// the network is slow or absent, the screens show the stored lists. One per process; logins
// and logouts leave it alone.
class AdManager : public BaseModel, public std::enable_shared_from_this<AdManager>
{
    Q_GADGET
    LUMORA_MODEL(AdManager)
    Q_PROPERTY(QList<AdModel::Ptr> indexAds MEMBER indexAds)
    Q_PROPERTY(QList<AdModel::Ptr> refuelAds MEMBER refuelAds)
    Q_PROPERTY(QList<AdModel::Ptr> homeAds MEMBER homeAds)

public:
    using AdsSuccess = std::function<void(RequestOperation *, const QList<AdModel::Ptr> &)>;

    static inline const QString kFileName = QStringLiteral("ad.plist");

    // The start-up advertisements (type 1).
    QList<AdModel::Ptr> indexAds;
    // Only ever restored from the file; no request fills it.
    QList<AdModel::Ptr> refuelAds;
    // The home banner's advertisements (type 3).
    QList<AdModel::Ptr> homeAds;

    // The one store of the process, read from "ad.plist" at first use; a missing or unreadable
    // file, or one of another kind, gives an empty store.
    static std::shared_ptr<AdManager> shareInstance();
    // Forgets the shared store, so that the next use reads the file again (tests).
    static void dropShared();

    // On success the kind's list becomes the answer and the file is written, then `onSucc`
    // (which may be empty) gets the list; on failure only `onError` runs.
    void fetchIndexAd(AdsSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
    void fetchHomeAd(AdsSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
    // Writes the file again with the current lists; sends nothing and calls neither callback.
    void fetchRefuelAd(AdsSuccess onSucc, BaseRequestInfo::ErrorBlock onError);

    static QString filePath();
    bool save() const;

private:
    void fetch(qint64 type, AdsSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
};
