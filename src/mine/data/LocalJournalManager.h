#pragma once

#include "core/model/BaseModel.h"
#include "core/session/UserStateObserverDelegate.h"
#include "mine/data/LocalJournalInfo.h"

#include <QList>
#include <QString>

#include <memory>

class MagazineModel;

// The logged-in user's reading positions, one record a volume in the order first saved, in
// "JournalLocalInfo.plist" in the user's folder, rewritten whole at every save.
//
// The shared store belongs to the logged-in user: read from their file at its first use and
// dropped at every login and logout. A store writes only the file it was read from, so one
// still held after its user left never reaches another user's file. Main thread only.
class LocalJournalManager final : public BaseModel, public UserStateObserverDelegate
{
    Q_GADGET
    LUMORA_MODEL(LocalJournalManager)
    Q_PROPERTY(QList<LocalJournalInfo::Ptr> journalArray MEMBER journalArray)

public:
    static inline const QString kFileName = QStringLiteral("JournalLocalInfo.plist");

    QList<LocalJournalInfo::Ptr> journalArray;

    LocalJournalManager();
    ~LocalJournalManager() override;

    // The current user's store; without a user, an empty store that saves nowhere.
    static std::shared_ptr<LocalJournalManager> localJournalManager();
    static void dropShared();
    // The store the file holds; an empty one when the file is missing, unreadable or holds
    // something else. It saves to that file.
    static std::shared_ptr<LocalJournalManager> loadFromFile(const QString &path);

    // Records the page (from 1) of the volume, in place of an earlier record, and saves.
    void saveReadingProgressWithJournalID(qint64 journalID, quint64 readingPage);
    // The page recorded for the volume, or 1.
    quint64 lastReadingPageWithJournal(qint64 journalID) const;
    // Whether the magazine's first listed volume was never opened (also when it lists none).
    bool checkLastJournalIsNewWithMagazine(const MagazineModel &magazine) const;
    void updateLastJournalNewStatusWithMagazine(const MagazineModel &) {}

    bool saveToFile() const;
    QString filePath() const { return m_filePath; }

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

private:
    LocalJournalInfo::Ptr recordOf(qint64 journalID) const;

    QString m_filePath;
};
