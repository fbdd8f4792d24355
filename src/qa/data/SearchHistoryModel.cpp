/*
 * Applies the rules of a search history to a list the caller owns: newest first, one entry per
 * keyword, a maximum length and a maximum age. Repeated keywords are found by one linear search
 * that skips null entries.
 */
#include "qa/data/SearchHistoryModel.h"

#include "toolkit/foundation/DateFormat.h"

LUMORA_REGISTER_MODEL(SearchHistoryModel)

SearchHistoryModel::SearchHistoryModel(const QString &keyword)
    : keyword(keyword)
    , saveDate(DateFormat::now())
{
}

SearchHistoryModel::Ptr SearchHistoryModel::objectWithKeyword(const QString &keyword)
{
    return std::make_shared<SearchHistoryModel>(keyword);
}

namespace {

qsizetype indexOfSearchKeyword(const QList<SearchHistoryModel::Ptr> &entries, const SearchHistoryModel &entry)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i) && entries.at(i)->isEqual(entry))
            return i;
    }
    return -1;
}

} // namespace

QList<SearchHistoryModel::Ptr> SearchHistoryModel::tidied(const QList<Ptr> &entries, qsizetype max)
{
    QList<Ptr> kept;
    for (const Ptr &entry : entries) {
        if (kept.size() >= max)
            break;
        // Looks only among the entries already kept, so of two equal keywords the first, the newer
        // in a newest-first list, survives.
        if (!entry || entry->keyword.isEmpty() || !entry->saveDate.isValid() || indexOfSearchKeyword(kept, *entry) >= 0)
            continue;
        kept.append(entry);
    }
    return kept;
}

void SearchHistoryModel::remember(QList<Ptr> &entries, const QString &keyword, qsizetype max)
{
    const Ptr entry = objectWithKeyword(keyword);
    // The old entry goes before the new one is added: with 30 entries and a max of 30, a repeated
    // keyword pushes out no other, while a new one makes 31 and the last is removed.
    const qsizetype found = indexOfSearchKeyword(entries, *entry);
    if (found >= 0)
        entries.removeAt(found);
    entries.prepend(entry);
    while (entries.size() > max)
        entries.removeLast();
}

void SearchHistoryModel::dropOverdue(QList<Ptr> &entries, qint64 seconds)
{
    const QDateTime now = DateFormat::now();
    entries.removeIf([&now, seconds](const Ptr &entry) {
        // A date in the future gives a negative age, so that entry stays.
        return !entry || !entry->saveDate.isValid() || entry->saveDate.secsTo(now) > seconds;
    });
}
