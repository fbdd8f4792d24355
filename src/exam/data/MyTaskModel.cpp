#include "exam/data/MyTaskModel.h"

#include "toolkit/foundation/DictionaryPath.h"

#include <algorithm>

LUMORA_REGISTER_MODEL(MyTaskModel)

namespace {

const QString kDatePattern = QStringLiteral("yyyy-MM-dd HH:mm");

} // namespace

const QHash<qint64, QString> &MyTaskModel::getTaskMapping()
{
    static const QHash<qint64, QString> mapping{
        {-1, QStringLiteral("章节学习")}, {1, QStringLiteral("复习训练")}, {2, QStringLiteral("习题训练")},
        {3, QStringLiteral("情景训练")},  {4, QStringLiteral("记忆曲线")},
    };
    return mapping;
}

QString MyTaskModel::taskName() const
{
    if (read_state != ReadFinished)
        return QStringLiteral("章节学习");
    const QVariant stage = DictionaryPath::numberAtPath(pass_info, QStringLiteral("info_type"));
    if (!stage.isValid())
        return {};
    return getTaskMapping().value(stage.toLongLong());
}

double MyTaskModel::progress() const
{
    if (!(total_count > 0))
        return 0;
    return std::clamp(current_count / total_count, 0.0, 1.0);
}

qint64 MyTaskModel::examId() const
{
    return item_id.trimmed().toLongLong();
}

ValueTransformer MyTaskModel::JSONTransformerForKey(const QString &key) const
{
    if (key != QLatin1String("start_time") && key != QLatin1String("end_time"))
        return BaseModel::JSONTransformerForKey(key);
    ValueTransformer transformer;
    // Only the minute form is a date here. The text itself goes on: the model base reads that
    // form into a date far faster than a general date parser, which a list of tasks feels.
    transformer.forward = [](const QVariant &value) -> QVariant {
        if (value.metaType().id() != QMetaType::QString || value.toString().size() != kDatePattern.size())
            return {};
        return value;
    };
    transformer.reverse = [](const QVariant &value) -> QVariant {
        const QDateTime date = value.toDateTime();
        return date.isValid() ? QVariant(date.toString(kDatePattern)) : QVariant();
    };
    return transformer;
}
