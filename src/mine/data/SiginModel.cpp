/*
 * Requests one month's signed days and converts the date text of a sign-in record.
 */
#include "mine/data/SiginModel.h"

#include "core/net/ResponseObject.h"
#include "mine/data/requests/SiginListReqInfo.h"

LUMORA_REGISTER_MODEL(SiginModel)

void SiginModel::getSigninListWithUserID(const QString &, const QDate &month, ListSuccess onSucc,
                                         BaseRequestInfo::ErrorBlock onError)
{
    auto request = SiginListReqInfo::create();
    // Only year and month are sent: 15 March 2024 becomes "2024-03".
    request->month = month.toString(QStringLiteral("yyyy-MM"));
    request->setSuccBlock([onSucc](RequestOperation *, const ResponseObject &answer) {
        const SigninListResInfo::Ptr list = answer.as<SigninListResInfo>();
        // An answer that yields no list is replaced by a new one without days, so the callback
        // need not check for null.
        if (onSucc)
            onSucc(list ? list : SigninListResInfo::create());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

ValueTransformer SiginModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("date")) {
        ValueTransformer transformer;
        transformer.forward = [](const QVariant &value) -> QVariant {
            // "2024-03-05" becomes that date; "2024-02-30" fails to parse and gives an empty
            // variant.
            const QDate date = QDate::fromString(value.toString(), QStringLiteral("yyyy-MM-dd"));
            return date.isValid() ? QVariant(date) : QVariant();
        };
        return transformer;
    }
    return BaseModel::JSONTransformerForKey(key);
}
