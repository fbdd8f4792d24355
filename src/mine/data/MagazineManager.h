#pragma once

#include "core/net/BaseRequestInfo.h"
#include "mine/data/MagazineModel.h"

#include <QList>

#include <functional>

// Fetches the enterprise's magazines for a shelf; the list is not paged and never comes
// from the cache.
class MagazineManager final
{
public:
    using ListSuccess = std::function<void(RequestOperation *, const QList<MagazineModel::Ptr> &)>;

    void getMagazineListOnSuccess(ListSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
    // The same request again.
    void getMoreMagazineListOnSuccess(ListSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
};
