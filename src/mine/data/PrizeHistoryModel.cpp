/*
 * Fetches the prize history in one request and turns an entry's state and date into display text.
 * The transformer makes a number of the textual deliver_state as the entry is mapped, and
 * stateDesription() later picks its sentence by that number.
 */
#include "mine/data/PrizeHistoryModel.h"

#include "core/net/ResponseObject.h"
#include "mine/data/requests/PrizeHistoryReqInfo.h"
#include "toolkit/foundation/DateFormat.h"

LUMORA_REGISTER_MODEL(PrizeHistoryModel)

void PrizeHistoryModel::getPrizeHistoryListOnSuccess(ListSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = PrizeHistoryReqInfo::create();
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.listOf<PrizeHistoryModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

QString PrizeHistoryModel::stateDesription() const
{
    switch (deliver_state) {
    case 1: return QStringLiteral("该奖品已领取。");
    case 2: return QStringLiteral("奖品还未发放,敬请关注发放日期。");
    case 3: return QStringLiteral("奖品已发放，请于七日工作内联系福利处。");
    // Covers 0, which the transformer stores for an unknown state; the text is then empty.
    default: return {};
    }
}

QString PrizeHistoryModel::dateString() const
{
    // A time on 5 March 2024 gives 2024/03/05.
    return DateFormat::stringWithFormat(create_time, QStringLiteral("yyyy/MM/dd"));
}

ValueTransformer PrizeHistoryModel::JSONTransformerForKey(const QString &key) const
{
    if (key != QLatin1String("deliver_state"))
        return BaseModel::JSONTransformerForKey(key);
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        // Only the exact texts pass: "2" gives 2, while "02", "4" or a value that is not a string
        // gives 0.
        if (value.metaType().id() == QMetaType::QString) {
            const QString state = value.toString();
            if (state == QLatin1String("1") || state == QLatin1String("2") || state == QLatin1String("3"))
                return quint64(state.toULongLong());
        }
        return quint64(0);
    };
    transformer.reverse = [](const QVariant &value) -> QVariant {
        const quint64 state = value.toULongLong();
        // 3 goes back as "3"; 0 or 4 gives an invalid QVariant, so an unknown state is not written
        // as a real one.
        return state >= 1 && state <= 3 ? QVariant(QString::number(state)) : QVariant();
    };
    return transformer;
}
