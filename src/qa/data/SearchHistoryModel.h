#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>
#include <QList>

// One keyword of a search history and when it was last searched. Kept only in history
// archives, never read from a service; the Q&A search and the open-course search both keep
// their histories in it.
class SearchHistoryModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(SearchHistoryModel)
    Q_PROPERTY(QString keyword MEMBER keyword)
    Q_PROPERTY(QDateTime saveDate MEMBER saveDate)

public:
    QString keyword;
    QDateTime saveDate;

    SearchHistoryModel() = default;
    // Saved now, by the clock the date texts use (DateFormat::now).
    explicit SearchHistoryModel(const QString &keyword);
    static Ptr objectWithKeyword(const QString &keyword);

    // The same keyword, letter case included; the date plays no part.
    bool isEqual(const SearchHistoryModel &other) const { return keyword == other.keyword; }

    // What both histories do to their lists, newest first.
    // A list read back from a file: without empty, undated or repeated keywords, at most `max`.
    static QList<Ptr> tidied(const QList<Ptr> &entries, qsizetype max);
    // `keyword` searched now: moved or added to the front, the oldest dropped beyond `max`.
    static void remember(QList<Ptr> &entries, const QString &keyword, qsizetype max);
    // Drops the entries saved more than `seconds` ago, and any without a date.
    static void dropOverdue(QList<Ptr> &entries, qint64 seconds);
};
