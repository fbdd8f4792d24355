#pragma once

#include "core/net/BaseRequestInfo.h"
#include "core/net/ResponseObject.h"
#include "mine/data/ListPaging.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// Sending one page of a list kept by a ListPaging.
namespace PagedRequest {

template<class Row>
using Rows = QList<std::shared_ptr<Row>>;

// Sends `request` (a descriptor with `page_count` and `last_item_id`) for the first page or
// the next one. While the paging still lives and no newer first page has superseded the load,
// an answer is read into rows, the cursor moves to the last row's id and the caller gets the
// rows; a failure reaches the caller's error callback. Answers of a superseded load are
// dropped, failures included, so a list never shows what it no longer asked for.
template<class Row, class Request>
void send(const std::shared_ptr<ListPaging> &paging, const std::shared_ptr<Request> &request, bool firstPage,
          std::function<Rows<Row>(const ResponseObject &)> read, std::function<qint64(const Row &)> idOf,
          std::function<void(RequestOperation *, const Rows<Row> &)> onSucc, BaseRequestInfo::ErrorBlock onError)
{
    const quint64 generation = firstPage ? paging->beginFirstPage() : paging->beginNextPage();
    request->page_count = paging->pageCount;
    request->last_item_id = firstPage ? QString() : paging->lastItemID;
    const std::weak_ptr<ListPaging> weakPaging = paging;
    request->setSuccBlock([weakPaging, generation, read, idOf, onSucc](RequestOperation *operation,
                                                                       const ResponseObject &answer) {
        const std::shared_ptr<ListPaging> current = weakPaging.lock();
        if (!current || !current->isCurrent(generation))
            return;
        const Rows<Row> rows = read(answer);
        current->pageReceived(rows.size(), rows.isEmpty() || !rows.last() ? QString()
                                                                          : QString::number(idOf(*rows.last())));
        if (onSucc)
            onSucc(operation, rows);
    });
    if (onError) {
        request->setErrorBlock([weakPaging, generation, onError](RequestOperation *operation, const ErrorInfoPtr &error) {
            const std::shared_ptr<ListPaging> current = weakPaging.lock();
            if (current && current->isCurrent(generation))
                onError(operation, error);
        });
    } else {
        request->setErrorBlock();
    }
    request->start();
}

// The answer's rows when it maps to a list of `Row`.
template<class Row>
Rows<Row> listOf(const ResponseObject &answer)
{
    return answer.listOf<Row>();
}

} // namespace PagedRequest
