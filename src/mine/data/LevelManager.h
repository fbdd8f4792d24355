#pragma once

#include "core/net/BaseRequestInfo.h"
#include "core/session/UserStateObserverDelegate.h"
#include "mine/data/LevelInstructionModel.h"
#include "mine/data/LevelListModel.h"

#include <functional>
#include <memory>

class ListPaging;

// The level page's ledger of experience gains and the level table. One for the process, but
// each list keeps its own paging, so opening the level table never moves the ledger's
// cursor. The paging goes at every login and logout.
class LevelManager final : public UserStateObserverDelegate
{
public:
    using ErrorBlock = BaseRequestInfo::ErrorBlock;
    using LevelListSuccess = std::function<void(RequestOperation *, const QList<LevelListModel::Ptr> &)>;
    using InstructionSuccess = std::function<void(RequestOperation *, const QList<LevelInstructionModel::Ptr> &)>;

    LevelManager();
    ~LevelManager() override;

    static LevelManager *shareInstance();

    // The ledger's paging and the level table's.
    const ListPaging &levelListPaging() const { return *m_levelList; }
    const ListPaging &instructionPaging() const { return *m_instruction; }

    // The ledger's first page (a stored copy may come first) and the page after its last row.
    void fetchLevelListOnSuccess(LevelListSuccess onSucc, ErrorBlock onError);
    void fetchMoreLevelListOnSuccess(LevelListSuccess onSucc, ErrorBlock onError);
    // The level table, never from the cache.
    void fetchLevelInstructionOnSuccess(InstructionSuccess onSucc, ErrorBlock onError);
    void fetchMoreLevelInstructionOnSuccess(InstructionSuccess onSucc, ErrorBlock onError);

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

private:
    void fetchLevelList(bool firstPage, LevelListSuccess onSucc, ErrorBlock onError);
    void fetchLevelInstruction(bool firstPage, InstructionSuccess onSucc, ErrorBlock onError);

    std::shared_ptr<ListPaging> m_levelList;
    std::shared_ptr<ListPaging> m_instruction;
};
