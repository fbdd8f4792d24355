#pragma once

#include <QString>
#include <QtGlobal>

// The paging of one list that continues after the id of its last row: pages of `pageCount`
// rows, the cursor of the next page and whether one may follow. The cursor moves only when a
// page arrives, so a failed first or next page asks for the same page again. A first page
// supersedes every load before it: answers that come back under an older generation are
// dropped, so a late next page never lands on a list that started afresh.
class ListPaging final
{
public:
    qint64 pageCount = 20;
    // The last row's id as decimal text; empty before the first page.
    QString lastItemID;
    bool hasMoreData = false;

    // The generation to hand back with the answer of a first page (which supersedes every
    // earlier load) or of a next page.
    quint64 beginFirstPage() { return ++m_generation; }
    quint64 beginNextPage() const { return m_generation; }
    bool isCurrent(quint64 generation) const { return generation == m_generation; }

    // A page of `rows` rows arrived: the cursor moves to its last row (an empty page keeps
    // it) and a full page says that more may follow.
    void pageReceived(qsizetype rows, const QString &lastRowId);
    // Back to no page at all; answers under way are dropped.
    void reset();

private:
    quint64 m_generation = 0;
};
