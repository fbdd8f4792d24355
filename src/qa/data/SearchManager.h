#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QObject>
#include <QStringList>

// The pages of one result list of the Q&A search: questions (type 0, QuestionModel rows) or
// answers with their questions (type 1, HotQAModel rows), 20 a page by page index from 1;
// any other type sends nothing. Also (class operation) the hot keywords.
//
// A first page replaces the rows; each delivery of it does (a cached answer may be followed
// by the network's). A new keyword drops whatever of the last one is still on its way, and a
// first page drops the further pages asked before it. A failed further page steps the index
// back, so the next one asks for the same page.
class SearchManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchManager)

public:
    using PageBlock = std::function<void(const ModelList &rows)>;
    using ErrorBlock = std::function<void(const ErrorInfoPtr &error)>;
    using KeywordsBlock = std::function<void(const QStringList &keywords)>;

    explicit SearchManager(quint64 searchType = 0, QObject *parent = nullptr);
    ~SearchManager() override;

    quint64 searchType = 0;
    // The page last asked for.
    qint64 index = 1;
    qint64 cnt = 20;
    // Every row since the last first page, in arrival order.
    ModelList arrResult;
    bool hasMoreData = false;
    // The rows of each page received (that page only).
    PageBlock loadDataSuccess;
    ErrorBlock error;

    void refreshResultWithKeyword(const QString &keyword);
    // Nothing while a further page is on its way.
    void loadMoreResultWithKeyword(const QString &keyword);
    void loadSearchResultWithKeyword(const QString &keyword);

    // The texts of the answer; anything else in it is skipped.
    static void getHotKeywordsOnSuccessBlock(KeywordsBlock onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    void pageArrived(qint64 page, const ModelList &rows);
    void pageFailed(qint64 page, const ErrorInfoPtr &failure);

    // Moves with every new keyword.
    quint64 m_generation = 0;
    // Moves with every first page, so that further pages asked before it are dropped.
    quint64 m_epoch = 0;
    bool m_loadingMore = false;
};
