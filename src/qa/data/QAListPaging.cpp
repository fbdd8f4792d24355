/*
 * Decides whether an answer still counts, by comparing the token taken when its request was sent
 * with the counters as they stand now.
 */
#include "qa/data/QAListPaging.h"

QAListPaging::QAListPaging(qint64 pageCount)
    : m_state(std::make_shared<State>())
{
    m_state->pageCount = pageCount;
}

bool QAListPaging::State::isCurrent(const Token &token) const
{
    return token.generation == generation && (token.firstPage || token.epoch == epoch);
}

bool QAListPaging::State::arrived(const Token &token)
{
    if (!isCurrent(token))
        return false;
    if (token.firstPage)
        ++epoch;
    // A delivered first page also frees this flag, since any further page under way has just
    // become outdated.
    loadingMore = false;
    return true;
}

bool QAListPaging::State::failed(const Token &token)
{
    if (!isCurrent(token))
        return false;
    // A failed first page leaves the flag alone, as a further page of the same generation may
    // still be loading.
    if (!token.firstPage)
        loadingMore = false;
    return true;
}
