#pragma once

#include <QString>

// Told when a hot keyword of the search page is tapped.
class QASearchHotKeyCellDelegate
{
public:
    virtual ~QASearchHotKeyCellDelegate() = default;
    virtual void startSearchWithKeyWord(const QString &keyword) = 0;
};
