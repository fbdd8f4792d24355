/*
 * Registers the birthday colleague's record and sends a wish to that colleague. The request gets
 * the current user's id, the record's `staff_id` and the text; success sets `has_blessed` before
 * the caller's block runs, so the caller already sees the new state.
 */
#include "mine/data/BirthStaffModel.h"

#include "core/session/UserModel.h"
#include "core/net/ResponseObject.h"
#include "mine/data/requests/BirthdayBlessReqInfo.h"

LUMORA_REGISTER_MODEL(BirthStaffModel)

void BirthStaffModel::blessWithContent(const QString &content, Done onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = BirthdayBlessReqInfo::create();
    // Without a user or a valid id the request still goes out, with `user_id` left at its default.
    if (const UserModel::Ptr user = UserModel::currentUser(); user && user->userId.isValid())
        request->user_id = QString::number(user->userId.toLongLong());
    request->to_staff_id = staff_id;
    request->bless_content = content;
    // A weak reference keeps the request from prolonging the record's life; if the record has
    // gone, `onSucc` still runs.
    const std::weak_ptr<BirthStaffModel> weak = weak_from_this();
    request->setSuccBlock([weak, onSucc](RequestOperation *operation, const ResponseObject &) {
        if (const auto self = weak.lock())
            self->has_blessed = true;
        if (onSucc)
            onSucc(operation);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
