/*
 * Turns either shape of the answer into one page, with ExpAnswerShape finding the rows and the
 * optional total.
 */
#include "mine/data/MyExpListResInfo.h"

#include "core/model/JRNJSONAdapter.h"
#include "mine/data/ExpAnswerShape.h"

LUMORA_REGISTER_MODEL(MyExpListResInfo)

MyExpListResInfo::Ptr MyExpListResInfo::fromAnswer(const QJsonValue &answer)
{
    auto page = create();
    for (const ModelPtr &row : JRNJSONAdapter::modelsOfClass(ModelClass::of<MyExpModel>(), ExpAnswerShape::records(answer)))
        if (auto entry = std::dynamic_pointer_cast<MyExpModel>(row))
            page->records.append(entry);
    const std::optional<qint64> total = ExpAnswerShape::total(answer);
    // Without a total, total_exp is 0 as well, so only hasTotal tells a missing total from a real
    // 0.
    page->hasTotal = total.has_value();
    page->total_exp = total.value_or(0);
    return page;
}
