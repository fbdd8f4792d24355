/*
 * Registers the summary model and fetches it for one account with a single request.
 */
#include "qa/data/PersonalModel.h"

#include "core/net/ResponseObject.h"
#include "qa/data/requests/PersonalDataReqInfo.h"

LUMORA_REGISTER_MODEL(PersonalModel)

void PersonalModel::getPersoanlDataWithAccountID(const QString &accountID, SuccessBlock onSucc,
                                                 BaseRequestInfo::ErrorBlock onError)
{
    auto request = PersonalDataReqInfo::create();
    request->account_id = accountID.isEmpty() ? QString() : accountID;
    request->setSuccBlock([onSucc](RequestOperation *, const ResponseObject &answer) {
        // `onSucc` is called only with a record that could be read, so it never has to handle a
        // null summary.
        if (const Ptr summary = answer.as<PersonalModel>(); summary && onSucc)
            onSucc(summary);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
