#pragma once

#include "core/net/BaseRequestInfo.h"
#include "core/net/ResponseObject.h"

#include <QString>

#include <functional>
#include <memory>

// The paging of a Q&A list that continues after the key of the last row received: pages of
// `pageCount` rows, the key of the next page, and whether one may follow. The state moves
// only when a page arrives, so a failed page is asked for again.
//
// A first page clears the key and supersedes every load before it: answers of older loads
// are dropped, errors included. Each delivery of a first page (a stored copy may come before
// the network's) also drops the further pages asked before it, so no page lands twice on a
// list that started afresh. One further page at a time: another asked while one is under
// way is ignored. When the paging is gone (its owner was destroyed) an answer still reaches
// the caller, and nothing else happens.
class QAListPaging final
{
public:
    using ErrorBlock = BaseRequestInfo::ErrorBlock;

    // What a page counts: the rows that decide whether more may follow, and the next key.
    struct Shape
    {
        qsizetype rows = 0;
        QString lastKey;
    };

    explicit QAListPaging(qint64 pageCount = 20);
    QAListPaging(const QAListPaging &) = delete;
    QAListPaging &operator=(const QAListPaging &) = delete;

    qint64 pageCount() const { return m_state->pageCount; }
    // Empty before a page with rows arrived, and after an empty one.
    QString lastID() const { return m_state->lastID; }
    bool hasMore() const { return m_state->hasMore; }

    // Sends `request` (a descriptor with `last_item_id` and `page_count`) for the first or the
    // next page; false when a next page is still under way, and nothing is sent. `apply` runs
    // on a current answer while the paging lives, after the paging moved and before `onSucc`.
    template<class Answer, class Request>
    bool send(const std::shared_ptr<Request> &request, bool firstPage,
              std::function<Answer(const ResponseObject &)> read, std::function<Shape(const Answer &)> shape,
              std::function<void(const Answer &)> apply, std::function<void(RequestOperation *, const Answer &)> onSucc,
              ErrorBlock onError)
    {
        State &state = *m_state;
        if (firstPage) {
            state.lastID.clear();
            ++state.generation;
            state.loadingMore = false;
        } else if (state.loadingMore) {
            return false;
        } else {
            state.loadingMore = true;
        }
        const Token token{state.generation, state.epoch, firstPage};
        request->last_item_id = firstPage || state.lastID.isEmpty() ? QString() : state.lastID;
        request->page_count = state.pageCount;
        const std::weak_ptr<State> weak = m_state;
        request->setSuccBlock([weak, token, read, shape, apply, onSucc](RequestOperation *operation,
                                                                        const ResponseObject &response) {
            const Answer answer = read(response);
            if (const std::shared_ptr<State> current = weak.lock()) {
                if (!current->arrived(token))
                    return;
                const Shape page = shape(answer);
                current->lastID = page.rows > 0 ? page.lastKey : QString();
                current->hasMore = page.rows >= current->pageCount;
                if (apply)
                    apply(answer);
            }
            if (onSucc)
                onSucc(operation, answer);
        });
        request->setErrorBlock([weak, token, onError](RequestOperation *operation, const ErrorInfoPtr &error) {
            if (const std::shared_ptr<State> current = weak.lock()) {
                if (!current->failed(token))
                    return;
            }
            if (onError)
                onError(operation, error);
        });
        request->start();
        return true;
    }

    // The same for an answer that is a list of `Row` records, keyed by `keyOf` of the last one.
    template<class Row, class Request>
    bool sendList(const std::shared_ptr<Request> &request, bool firstPage, std::function<QString(const Row &)> keyOf,
                  std::function<void(RequestOperation *, const QList<std::shared_ptr<Row>> &)> onSucc,
                  ErrorBlock onError)
    {
        using Rows = QList<std::shared_ptr<Row>>;
        return send<Rows>(
            request, firstPage, [](const ResponseObject &response) { return response.listOf<Row>(); },
            [keyOf](const Rows &rows) {
                return Shape{rows.size(), rows.isEmpty() || !rows.last() ? QString() : keyOf(*rows.last())};
            },
            nullptr, std::move(onSucc), std::move(onError));
    }

private:
    struct Token
    {
        quint64 generation = 0;
        quint64 epoch = 0;
        bool firstPage = false;
    };
    struct State
    {
        qint64 pageCount = 20;
        QString lastID;
        bool hasMore = false;
        // Moves with every first page asked, and with every first page delivered.
        quint64 generation = 0;
        quint64 epoch = 0;
        bool loadingMore = false;

        bool isCurrent(const Token &token) const;
        // Whether an answer of that load is still wanted; the paging notes its arrival.
        bool arrived(const Token &token);
        bool failed(const Token &token);
    };

    std::shared_ptr<State> m_state;
};
