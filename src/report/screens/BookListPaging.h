#pragma once

#include "core/model/ModelClass.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class BaseRequestInfo;
class TableView;

// The paging both book screens share: a pull-down asks for page 1 and replaces the rows, the
// load-more footer asks for the next page and appends its rows, one request at a time. The
// page count moves only with an answer, so a failed next page is asked again. A page holding
// more rows than `fullPageAbove` keeps the footer; a shorter one removes it. Answers of a list
// replaced by a first page asked again are dropped. The table's header is installed at once;
// the first appearance starts it.
class BookListPaging final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookListPaging)

public:
    struct Hooks
    {
        // The request for a page (from 1); none while the screen cannot ask.
        std::function<std::shared_ptr<BaseRequestInfo>(qint64 page)> request;
        // A page's rows arrived: the first page replaces the rows, a next one appends.
        std::function<void(const ModelList &rows, bool firstPage)> show;
        // Whether the empty hint is put over the table after a failed first page too.
        bool hintsAfterFailure = false;
    };

    BookListPaging(TableView *table, int fullPageAbove, Hooks hooks, QObject *parent);
    ~BookListPaging() override;

    qint64 lastPageNum() const { return m_lastPageNum; }
    bool isRefreshing() const { return m_isRefreshing; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool autoRefreshed() const { return m_autoRefreshed; }

    // The first appearance starts the header, which asks for the first page.
    void autoRefreshIfNeed();
    void refreshIfCan();
    void loadMoreIfCan();
    void enableTableViewLoadMore(bool enable);

private:
    void send(qint64 page, bool firstPage);
    // Whether an answer belongs to a list since replaced by a first page asked again.
    bool dropsSuperseded(quint64 generation, bool firstPage);
    void showEmptyHint();

    QPointer<TableView> m_table;
    int m_fullPageAbove = 0;
    Hooks m_hooks;
    qint64 m_lastPageNum = 0;
    bool m_isRefreshing = false;
    bool m_isLoadingMore = false;
    bool m_autoRefreshed = false;
    // Moves with every first page asked; a stored first page may be followed by the service's
    // answer to the same request, by then behind a newer one.
    quint64 m_generation = 0;
};
