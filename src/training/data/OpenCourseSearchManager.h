#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class OpenCourseNewModel;

// The results of one search screen: the keyword, every row loaded so far and the paging by the
// course id of the last row. The paging moves only with an answer, so a failed next page is
// asked again; an answer of a search that a newer one replaced is dropped.
class OpenCourseSearchManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseSearchManager)

public:
    using Rows = QList<std::shared_ptr<OpenCourseNewModel>>;
    using PageSuccess = std::function<void(const Rows &page)>;

    explicit OpenCourseSearchManager(QObject *parent = nullptr);
    ~OpenCourseSearchManager() override;

    QString keyword;
    Rows resultsArray;
    qint64 pageCount = 20;
    // The course id of the last row loaded; 0 asks the first page.
    qint64 lastItemID = 0;
    // Whether the last page came back full.
    bool hasMoreData = false;

    // A new search of `keyword` from the first page.
    void startSearchOnSuccess(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
    // The next page of the same keyword.
    void loadMoreSearchResultsOnSuccess(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
    // Sends the request for the paging as it stands.
    void searchOnSuccess(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    // Every request takes the generation of its search; a new search takes a new one.
    quint64 m_generation = 0;
};
