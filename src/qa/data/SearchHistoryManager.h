#pragma once

#include "qa/data/SearchHistoryModel.h"

#include <QList>

#include <memory>

// The logged-in user's Q&A search keywords, newest first: no keyword twice (letter case
// counts), at most 30, an entry older than 30 days dropped when the search page opens. Kept
// in "SearchHistoryKeywords.plist" in the user's folder and rewritten whole at every change.
//
// One history per logged-in user, in one process-wide slot: loaded from the user's file on
// first use, replaced by the new user's at login and dropped at logout, so nobody sees
// another user's keywords. Used on the main thread only.
class SearchHistoryManager : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(SearchHistoryManager)
    Q_PROPERTY(QList<SearchHistoryModel::Ptr> searchHistoryArray MEMBER searchHistoryArray)

public:
    static inline const QString kFileName = QStringLiteral("SearchHistoryKeywords.plist");
    static constexpr qsizetype maxCount = 30;
    // 30 days; an entry exactly this old stays.
    static constexpr qint64 overdueSeconds = 2592000;

    QList<SearchHistoryModel::Ptr> searchHistoryArray;

    SearchHistoryManager();
    ~SearchHistoryManager() override;

    // The current user's history; without a user, an empty one that saves nowhere.
    static Ptr shareSearchHistoryManager();
    static void dropShared();
    // The history archived at `path`; an empty one when the file is missing or holds no
    // history. Either way it saves to `path`.
    static Ptr loadFromFile(const QString &path);

    // The keyword moves (or comes) to the front with the current time; the oldest beyond 30
    // goes. Saves.
    void updateSearchHistoryWithKeyword(const QString &keyword);
    // Saves, also when nothing was old enough to go.
    void deleteOverDueSearchHisotry();
    void cleanAllSearchHistory();
    // Writes the whole history atomically; whether it was written (never without a file).
    bool save() const;
    QString filePath() const { return m_filePath; }

private:
    // Whatever an archive held that breaks the rules (no keyword, no date, repeats, too many)
    // is left out.
    void tidyAfterLoading();

    QString m_filePath;
};
