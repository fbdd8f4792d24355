/*
 * Loads two separate lists through PagedRequest::send, each with its own ListPaging. The public
 * fetches only choose between first and next page; the two private ones supply the request, the
 * row reader and the id that becomes the cursor. A change of user state resets both pagings, which
 * also makes answers still under way stale.
 */
#include "mine/data/LevelManager.h"

#include "core/model/JRNJSONAdapter.h"
#include "core/session/UserStateObserver.h"
#include "mine/data/ExpAnswerShape.h"
#include "mine/data/PagedRequest.h"
#include "mine/data/requests/LevelInstructionReqInfo.h"
#include "mine/data/requests/LevelListReqInfo.h"
#include "platform/AppScoped.h"

namespace {

// The ledger's rows from either shape of the answer.
QList<LevelListModel::Ptr> levelRows(const ResponseObject &answer)
{
    // The adapter returns base-class pointers, so each row is cast back to its own type; a null
    // row or one of another class is left out.
    QList<LevelListModel::Ptr> rows;
    const ModelList mapped =
        JRNJSONAdapter::modelsOfClass(ModelClass::of<LevelListModel>(), ExpAnswerShape::records(answer.json()));
    for (const ModelPtr &row : mapped)
        if (auto gain = std::dynamic_pointer_cast<LevelListModel>(row))
            rows.append(gain);
    return rows;
}

} // namespace

LevelManager::LevelManager()
    : m_levelList(std::make_shared<ListPaging>())
    , m_instruction(std::make_shared<ListPaging>())
{
    UserStateObserver::shareObserver()->registObserver(this);
}

LevelManager::~LevelManager() = default;

LevelManager *LevelManager::shareInstance()
{
    auto &instance = appScopedSlot<std::unique_ptr<LevelManager>>();
    // Built at first use, so observing the user state starts only then.
    if (!instance)
        instance = std::make_unique<LevelManager>();
    return instance.get();
}

void LevelManager::fetchLevelListOnSuccess(LevelListSuccess onSucc, ErrorBlock onError)
{
    fetchLevelList(true, std::move(onSucc), std::move(onError));
}

void LevelManager::fetchMoreLevelListOnSuccess(LevelListSuccess onSucc, ErrorBlock onError)
{
    fetchLevelList(false, std::move(onSucc), std::move(onError));
}

void LevelManager::fetchLevelInstructionOnSuccess(InstructionSuccess onSucc, ErrorBlock onError)
{
    fetchLevelInstruction(true, std::move(onSucc), std::move(onError));
}

void LevelManager::fetchMoreLevelInstructionOnSuccess(InstructionSuccess onSucc, ErrorBlock onError)
{
    fetchLevelInstruction(false, std::move(onSucc), std::move(onError));
}

void LevelManager::fetchLevelList(bool firstPage, LevelListSuccess onSucc, ErrorBlock onError)
{
    // Reads with levelRows rather than PagedRequest::listOf, because the ledger's answer has two
    // shapes.
    PagedRequest::send<LevelListModel>(
        m_levelList, LevelListReqInfo::create(), firstPage, levelRows,
        [](const LevelListModel &row) { return row.item_id; }, std::move(onSucc), std::move(onError));
}

void LevelManager::fetchLevelInstruction(bool firstPage, InstructionSuccess onSucc, ErrorBlock onError)
{
    PagedRequest::send<LevelInstructionModel>(
        m_instruction, LevelInstructionReqInfo::create(), firstPage, PagedRequest::listOf<LevelInstructionModel>,
        [](const LevelInstructionModel &row) { return row.item_id; }, std::move(onSucc), std::move(onError));
}

void LevelManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64)
{
    // The ListPaging objects stay and only their generation moves on. Requests under way still
    // find them through their weak pointers, fail isCurrent and end without calling either
    // callback.
    m_levelList->reset();
    m_instruction->reset();
}
