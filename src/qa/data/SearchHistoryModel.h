#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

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
};
