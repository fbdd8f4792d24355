#pragma once

#include "core/model/BaseModel.h"
#include "core/session/UserStateObserverDelegate.h"
#include "qa/data/SearchHistoryModel.h"

#include <QList>

#include <memory>

// The current user's open-course search keywords, newest first: no keyword twice, at most 20.
// Kept in "OpenCourseSearchHistoryKeywords.plist" in the user's folder and written whole,
// atomically, at every change.
//
// One instance per process, for the current user: it listens to logins and logouts itself,
// loads the new user's history at a login and is dropped at a logout, so that no user sees
// another's keywords. A missing, corrupt or foreign file gives an empty history that the next
// write replaces. Used on the main thread only.
class OpenCourseSearchHistoryManager : public BaseModel, public UserStateObserverDelegate
{
    Q_GADGET
    LUMORA_MODEL(OpenCourseSearchHistoryManager)
    Q_PROPERTY(QList<SearchHistoryModel::Ptr> searchHistoryArray MEMBER searchHistoryArray)

public:
    static inline const QString kFileName = QStringLiteral("OpenCourseSearchHistoryKeywords.plist");
    static constexpr qsizetype maxCount = 20;
    // 30 days; an entry exactly this old stays.
    static constexpr qint64 overdueSeconds = 2592000;

    QList<SearchHistoryModel::Ptr> searchHistoryArray;

    OpenCourseSearchHistoryManager();
    ~OpenCourseSearchHistoryManager() override;

    // The current user's history, read on first use; without a user, an empty one that
    // saves nowhere.
    static Ptr shareSearchHistoryManager();
    static void dropShared();
    // The history archived at `path`, or an empty one; either way it saves to `path` and
    // listens to the login state.
    static Ptr loadFromFile(const QString &path);

    // The keyword moves (or comes) to the front with the current time; the oldest beyond 20
    // goes. Saves.
    void updateSearchHistoryWithKeyword(const QString &keyword);
    void cleanAllSearchHistory();
    // Drops the keywords saved more than 30 days ago. Saves.
    void deleteOverDueSearchHisotry();
    // Whether the history was written (never without a file).
    bool save() const;
    QString filePath() const { return m_filePath; }

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user, qint64 state) override;

private:
    // What an archive holds against the rules (no keyword, repeats, too many) is left out.
    void tidyAfterLoading();

    QString m_filePath;
};
