#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QString>

#include <functional>
#include <memory>

class HomePageModel;
class UserDetailResInfo;

// A user's profile as colleagues see it: the Q&A home page's summary, the whole profile, and
// saving the current user's signature. It keeps nothing: each call sends one request and
// hands the answer on. Both reads are cacheable, so a success callback may run twice (the
// stored answer, then a differing one from the network). Without an error callback the
// request layer shows the failure in its throttled box.
class HomtPageManager final
{
public:
    using Error = BaseRequestInfo::ErrorBlock;
    using InfoSuccess = std::function<void(RequestOperation *, const std::shared_ptr<HomePageModel> &)>;
    using DetailSuccess = std::function<void(RequestOperation *, const std::shared_ptr<UserDetailResInfo> &)>;

    static HomtPageManager *shareInstance();

    // `userId` in decimal; an empty one is left out of the request.
    void fetchHomePageInfo(const QString &userId, InfoSuccess onSuccess, Error onError);
    void fetchHomePageDetail(const QString &userId, DetailSuccess onSucc, Error onError);
    // The callbacks are the request's own.
    void saveSign(const QString &sign, bool isShareBlog, BaseRequestInfo::SuccessBlock onSucc, Error onError);
};
