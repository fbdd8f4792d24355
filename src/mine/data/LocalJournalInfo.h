#pragma once

#include "core/model/BaseModel.h"

class JournalModel;

// Where the user left one volume: the page last shown, counted from 1.
class LocalJournalInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(LocalJournalInfo)
    Q_PROPERTY(qint64 journalID MEMBER journalID)
    Q_PROPERTY(quint64 readingPage MEMBER readingPage)

public:
    qint64 journalID = 0;
    quint64 readingPage = 1;

    static Ptr initWithJounal(const JournalModel &journal, quint64 readingPage);
    bool isEqual(const LocalJournalInfo &other) const { return journalID == other.journalID; }
};
