/*
 * Moves one list's cursor: with pageCount 20, a page of 20 rows sets hasMoreData and 19 clear it.
 */
#include "mine/data/ListPaging.h"

void ListPaging::pageReceived(qsizetype rows, const QString &lastRowId)
{
    if (rows > 0)
        lastItemID = lastRowId;
    hasMoreData = rows >= pageCount;
}

void ListPaging::reset()
{
    ++m_generation;
    lastItemID.clear();
    hasMoreData = false;
}
