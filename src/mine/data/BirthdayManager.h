#pragma once

#include "core/net/BaseRequestInfo.h"
#include "mine/data/BirthStaffModel.h"
#include "mine/data/LunarDateModel.h"

#include <QList>
#include <QVariant>

#include <functional>
#include <memory>

class BirthdayIndexResInfo;

// Today's birthdays for the wishes screen: the first page with today's date and the flag for
// new wishes, then page after page. A first page supersedes every load before it.
class BirthdayManager final : public std::enable_shared_from_this<BirthdayManager>
{
public:
    using IndexSuccess = std::function<void(RequestOperation *, const std::shared_ptr<BirthdayIndexResInfo> &)>;
    using StaffSuccess = std::function<void(RequestOperation *, const QList<BirthStaffModel::Ptr> &)>;

    QList<BirthStaffModel::Ptr> birthdayList;
    bool hasMoreData = false;
    LunarDateModel::Ptr today;
    bool hasNewBless = false;
    qint64 pageCount = 20;
    // `index` of the last row loaded; invalid before the first.
    QVariant lastItemID;

    // Always the first page, whatever `page` says.
    void getTodayBirthdayInfoWithPage(qint64 page, IndexSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
    void getMoreBirthdayStaffOnsuccess(StaffSuccess onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    quint64 m_generation = 0;
};
