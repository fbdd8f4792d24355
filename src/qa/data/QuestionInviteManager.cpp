/*
 * Fetches a question's invitees page by page. Both public getters end in the same fetch, which
 * sends last_item_id as the place to continue from, and the answer moves that key on for the next
 * call. The first-page getter differs just by clearing the key beforehand.
 */
#include "qa/data/QuestionInviteManager.h"

#include "qa/data/InviteesListResInfo.h"
#include "qa/data/requests/GetInviteesListReqInfo.h"

#include <QPointer>

QuestionInviteManager::QuestionInviteManager(const QString &questionId, QObject *parent)
    : QObject(parent)
    , question_id(questionId)
{
}

QuestionInviteManager::~QuestionInviteManager() = default;

void QuestionInviteManager::getInviteUsersOnSuccess(InviteesBlock onSucc, ErrorBlock onError)
{
    last_item_id = QString();
    fetchInvitedUsersListOnSuccess(std::move(onSucc), std::move(onError));
}

void QuestionInviteManager::getMoreInviteUsersOnSuccess(InviteesBlock onSucc, ErrorBlock onError)
{
    fetchInvitedUsersListOnSuccess(std::move(onSucc), std::move(onError));
}

void QuestionInviteManager::fetchInvitedUsersListOnSuccess(InviteesBlock onSucc, ErrorBlock onError)
{
    auto request = GetInviteesListReqInfo::create();
    request->question_id = question_id;
    request->last_item_id = last_item_id;
    request->page_count = page_count;
    QPointer<QuestionInviteManager> self(this);
    // Kept as sent, so changing page_count while the request runs does not upset the comparison
    // below.
    const qint64 size = page_count;
    request->setSuccBlock([self, size, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const auto result = answer.as<InviteesListResInfo>();
        // An answer that cannot be read counts as an empty page.
        const QList<QuestionInviteModel::Ptr> page = result ? result->question_invitee_vos : QList<QuestionInviteModel::Ptr>();
        // If the manager is gone its state is skipped, but the caller still gets the page.
        if (self) {
            self->invited_cnt = result ? std::max<qint64>(0, result->invited_cnt) : 0;
            // A full page suggests more: 20 rows of 20 give true, 12 give false.
            self->hasMoreData = page.size() >= size;
            // An empty page leaves the key where it was, so the next call asks from the same row
            // again.
            if (!page.isEmpty())
                self->last_item_id = QString::number(page.last()->id);
        }
        if (onSucc)
            onSucc(operation, page);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
