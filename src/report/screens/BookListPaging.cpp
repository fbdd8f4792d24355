/*
 * Runs page-by-page loading for a table: a header pull asks for page 1, a footer pull for the page
 * after the last one shown. Both go through send, which gets its request from a hook and passes
 * the rows to another. Two flags keep a refresh and a next page from running together, and a
 * generation number ties each answer to the first page it belongs to.
 */
#include "report/screens/BookListPaging.h"

#include "core/net/BaseRequestInfo.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"

BookListPaging::BookListPaging(TableView *table, int fullPageAbove, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_fullPageAbove(fullPageAbove)
    , m_hooks(std::move(hooks))
{
    // The table's callback may outlive this object, so it holds a guarded pointer.
    const QPointer<BookListPaging> self(this);
    TableViewZBRefreshExtend::addHeaderOnCallback(table, [self] {
        if (self)
            self->refreshIfCan();
    });
}

BookListPaging::~BookListPaging() = default;

void BookListPaging::autoRefreshIfNeed()
{
    if (m_autoRefreshed)
        return;
    m_autoRefreshed = true;
    ScrollViewRefresh::headerBeginRefreshing(m_table);
}

void BookListPaging::refreshIfCan()
{
    // The spinner is left turning here, as the refresh already running will stop it.
    if (m_isRefreshing)
        return;
    if (m_isLoadingMore) {
        // Ignored while the next page comes: the pull's own spinner stops at once.
        ScrollViewRefresh::headerEndRefreshing(m_table);
        return;
    }
    send(1, true);
}

void BookListPaging::loadMoreIfCan()
{
    if (m_isLoadingMore)
        return;
    if (m_isRefreshing) {
        ScrollViewRefresh::footerEndRefreshing(m_table);
        return;
    }
    send(m_lastPageNum + 1, false);
}

void BookListPaging::send(qint64 page, bool firstPage)
{
    const std::shared_ptr<BaseRequestInfo> request = m_hooks.request ? m_hooks.request(page) : nullptr;
    if (!request) {
        // No request means no callback will come, so the spinner is stopped here and neither flag
        // is raised.
        firstPage ? ScrollViewRefresh::headerEndRefreshing(m_table) : ScrollViewRefresh::footerEndRefreshing(m_table);
        return;
    }
    (firstPage ? m_isRefreshing : m_isLoadingMore) = true;
    if (firstPage)
        ++m_generation;
    // Only a first page advances the number, so next pages carry that of the list they extend:
    // after a first page numbered 3, its following pages also carry 3.
    const quint64 generation = m_generation;
    const QPointer<BookListPaging> self(this);
    request->setSuccBlock([self, page, firstPage, generation](RequestOperation *, const ResponseObject &answer) {
        if (!self || self->dropsSuperseded(generation, firstPage))
            return;
        const ModelList rows = answer.models();
        if (firstPage) {
            self->m_isRefreshing = false;
            ScrollViewRefresh::headerEndRefreshing(self->m_table);
        } else {
            self->m_isLoadingMore = false;
        }
        // Moves on only after success, so if page 4 fails, the next pull asks for page 4 again. A
        // successful refresh sets it back to 1.
        self->m_lastPageNum = page;
        // The flag is already down, so the hook may start another load. The empty hint waits until
        // the rows have been handed over.
        if (self->m_hooks.show)
            self->m_hooks.show(rows, firstPage);
        if (firstPage)
            self->showEmptyHint();
        else
            ScrollViewRefresh::footerEndRefreshing(self->m_table);
        // A page counts as full only above the limit: with a limit of 19, 20 rows keep the footer
        // and 19 remove it.
        self->enableTableViewLoadMore(rows.size() > self->m_fullPageAbove);
    });
    request->setErrorBlock([self, firstPage, generation](RequestOperation *, const ErrorInfoPtr &error) {
        if (self && self->dropsSuperseded(generation, firstPage))
            return;
        VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        if (!self)
            return;
        if (firstPage) {
            ScrollViewRefresh::headerEndRefreshing(self->m_table);
            self->m_isRefreshing = false;
            if (self->m_hooks.hintsAfterFailure)
                self->showEmptyHint();
        } else {
            // The footer stays in place after a failure, so the same page can be pulled for again.
            ScrollViewRefresh::footerEndRefreshing(self->m_table);
            self->m_isLoadingMore = false;
        }
    });
    request->start();
}

bool BookListPaging::dropsSuperseded(quint64 generation, bool firstPage)
{
    if (generation == m_generation)
        return false;
    // A first page asked again since: this answer's rows are no longer the list's. A next
    // page was the one request of its kind running, so its footer stops.
    if (!firstPage) {
        m_isLoadingMore = false;
        ScrollViewRefresh::footerEndRefreshing(m_table);
    }
    return true;
}

void BookListPaging::showEmptyHint()
{
    TableViewHelper::showIfNoDataWithImage(m_table, Image::named(QStringLiteral("cry_icon")), QString());
}

void BookListPaging::enableTableViewLoadMore(bool enable)
{
    if (!m_table)
        return;
    if (!enable) {
        ScrollViewRefresh::removeFooter(m_table);
        return;
    }
    const QPointer<BookListPaging> self(this);
    TableViewZBRefreshExtend::addFooterOnCallback(m_table, [self] {
        if (self)
            self->loadMoreIfCan();
    });
}
