/*
 * Builds a reading record from a journal, keyed by its volume_id, with the page kept as given.
 */
#include "mine/data/LocalJournalInfo.h"

#include "mine/data/JournalModel.h"

LUMORA_REGISTER_MODEL(LocalJournalInfo)

LocalJournalInfo::Ptr LocalJournalInfo::initWithJounal(const JournalModel &journal, quint64 readingPage)
{
    auto info = create();
    info->journalID = journal.volume_id;
    info->readingPage = readingPage;
    return info;
}
