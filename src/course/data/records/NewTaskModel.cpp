/*
 * Picks the task subclass from the JSON `pass_type`, words the reward and counts completed runs.
 * Subclasses decide when a run is complete and then call countFinishedRun(), which moves the
 * counters and marks the task passed.
 */
#include "course/data/records/NewTaskModel.h"

#include "course/data/records/LearningTaskModel.h"
#include "course/data/records/MemoryTaskModel.h"
#include "course/data/records/PracticeTaskModel.h"
#include "course/data/records/UseTaskModel.h"
#include "toolkit/foundation/DictionaryPath.h"

#include <QJsonObject>

#include <cmath>

LUMORA_REGISTER_MODEL(NewTaskModel)

const ModelClass *NewTaskModel::classForParsingJSONDictionary(const QJsonObject &json) const
{
    // A number as it is, a text through its numeric value; anything else picks nothing.
    const QVariantMap probe{{QStringLiteral("pass_type"), json.value(QStringLiteral("pass_type")).toVariant()}};
    const QVariant number = DictionaryPath::numberAtPath(probe, QStringLiteral("pass_type"));
    qint64 kind = 0;
    if (number.isValid()) {
        const double value = number.toDouble();
        // Converting an out-of-range double to qint64 is undefined, so NaN, infinities and values
        // near the 64-bit limit become 0, which selects a learning task. A fraction is cut: 4.7
        // gives 4, practice.
        kind = std::isfinite(value) && std::fabs(value) < 9.0e18 ? qint64(value) : 0;
    }
    switch (kind) {
    case Practice: return ModelClass::of<PracticeTaskModel>();
    case Use: return ModelClass::of<UseTaskModel>();
    case Memory: return ModelClass::of<MemoryTaskModel>();
    default: return ModelClass::of<LearningTaskModel>();
    }
}

QString NewTaskModel::rewardDesc() const
{
    QString text;
    if (reward_coin != 0)
        text += QStringLiteral("%1 金币").arg(reward_coin);
    if (reward_exp != 0)
        text += QStringLiteral("%1 经验").arg(reward_exp);
    return text;
}

NewTaskModel::Ptr NewTaskModel::PassType_Allread_Task()
{
    return create();
}

bool NewTaskModel::ifFinishAfterAdvance()
{
    return false;
}

bool NewTaskModel::countFinishedRun()
{
    // A daily task counts a run when today's learn number is nonzero and today's finish is 0;
    // otherwise the total stays put, but the pass check below still runs.
    if (learning_type != Daily) {
        finish_learn_num += 1;
    } else if (today_learn_num != 0 && today_finish_num == 0) {
        // The server's daily counters are kept as it sets them: today's finish stays 0.
        today_learn_num = 1;
        today_finish_num = 0;
        finish_learn_num += 1;
    }
    // With a total of 3 and 2 finished, one counted run gives 3 and passes the task.
    if (finish_learn_num >= total_learn_num) {
        pass_state = Passed;
        return true;
    }
    return false;
}
