#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"
#include "core/session/UserStateObserverDelegate.h"
#include "training/data/AnnouncementModel.h"
#include "training/data/AnnouncementSearchModel.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class HasNewMsgModel;

// The enterprise announcements: the list and the keyword search page by page, the read
// report, the new-message flags, and the current user's search history.
//
// The shared instance serves the history and the flags. It belongs to the logged-in user: it
// is read from their "announcement.plist" at its first use, dropped at every login and
// logout, and saved after every change of the history. Screens make managers of their own
// for their paging; those are never saved.
//
// Every request installs its own error handler: a caller without an error callback hears of
// nothing, and no error box shows. Paging state moves only on success; an answer to a page
// that a newer first page superseded leaves it alone.
class AnnouncementManager final : public BaseModel,
                                  public UserStateObserverDelegate,
                                  public std::enable_shared_from_this<AnnouncementManager>
{
    Q_GADGET
    LUMORA_MODEL(AnnouncementManager)
    Q_PROPERTY(QString lastItemID MEMBER lastItemID)
    Q_PROPERTY(qint64 pageCount MEMBER pageCount)
    Q_PROPERTY(bool hasMoreData MEMBER hasMoreData)
    Q_PROPERTY(QList<AnnouncementSearchModel::Ptr> searchs MEMBER searchs)
    Q_PROPERTY(bool hasMoreSearchData MEMBER hasMoreSearchData)
    Q_PROPERTY(QVariantMap historyDic MEMBER historyDic)

public:
    using ListSuccess = std::function<void(RequestOperation *, const QList<AnnouncementModel::Ptr> &)>;
    using SearchSuccess = std::function<void(RequestOperation *, const QList<AnnouncementSearchModel::Ptr> &)>;
    using FlagsSuccess = std::function<void(const std::shared_ptr<HasNewMsgModel> &)>;
    using Error = BaseRequestInfo::ErrorBlock;

    static constexpr qint64 defaultPageCount = 20;
    static constexpr int historyLimit = 30;
    // A keyword this many days old (rounded to the nearest day) has expired.
    static constexpr qint64 expiryDays = 31;
    static inline const QString kFileName = QStringLiteral("announcement.plist");

    // The `item_id` of the last announcement listed, in decimal; none before the first page.
    QString lastItemID;
    qint64 pageCount = defaultPageCount;
    bool hasMoreData = false;
    // The search results received so far.
    QList<AnnouncementSearchModel::Ptr> searchs;
    bool hasMoreSearchData = false;
    // Keyword → when it was last searched.
    QVariantMap historyDic;

    AnnouncementManager();
    ~AnnouncementManager() override;

    // The current user's manager, read from their folder at first use.
    static std::shared_ptr<AnnouncementManager> shareInstance();
    static void dropShared();

    // The first page of the list, and the page after the last announcement listed.
    void getAnnouncementList(ListSuccess onSucc, Error onError);
    void getMoreAnnouncementList(ListSuccess onSucc, Error onError);
    // The first page of a search, and the page after the last result held.
    void fetchAnnouncementSearch(const QString &keyword, SearchSuccess onSucc, Error onError);
    void fetchMoreAnnouncementSearch(const QString &keyword, SearchSuccess onSucc, Error onError);
    // The new-message flags; the success callback may run twice (the cached answer, then a
    // differing one from the network).
    void checkHasNewMessage(FlagsSuccess onSucc, Error onError);
    void readAnnouncement(const AnnouncementModel::Ptr &announcement, BaseRequestInfo::SuccessBlock onSucc,
                          Error onError);

    // The history's keywords, newest first.
    QStringList historys() const;
    // Notes the keyword as searched now, keeps the newest 30 and saves.
    void addNewlyHistory(const QString &keyword);
    // Drops the keywords that have expired, oldest first, and saves.
    void deleteExperiedKeywords();
    void clearHistory();
    // Writes the archive into the folder of the user the shared manager was made for; false for
    // a screen's own manager, without a user, or on failure.
    bool writeToFile() const;

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

private:
    static QString filePath();
    // Keeps what a stored archive may hold: a history of dates, a sensible page size.
    void sanitizeAfterReading();
    void fetchList(const QString &after, ListSuccess onSucc, Error onError);
    void fetchSearch(const QString &keyword, qint64 after, SearchSuccess onSucc, Error onError);
    QList<std::pair<QString, QDateTime>> historyNewestFirst() const;

    QString m_filePath;
    quint64 m_listGeneration = 0;
    quint64 m_searchGeneration = 0;
};
