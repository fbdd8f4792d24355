/*
 * Stores playback positions and PDF pages by node id in variant maps and reads them back
 * defensively. An archive can bring back values of another kind, so the getters check the type and
 * range of an entry and fall back to a default.
 */
#include "course/data/CourseAdditionalInfoModel.h"

#include "platform/VariantKind.h"

#include <cmath>
#include <limits>

LUMORA_REGISTER_MODEL(CourseAdditionalInfoModel)

void CourseAdditionalInfoModel::setVidoPlayedSeconds(float played, float last, const QString &nodeId)
{
    // Replaces the whole entry, so both seconds have to be passed each time.
    videoPlayedSeconds.insert(nodeId, QVariantMap{{kPlayedSecondsKey, played}, {kLastPlayedSecondsKey, last}});
}

double CourseAdditionalInfoModel::playedValue(const QString &nodeId, const QString &key) const
{
    const QVariant entry = videoPlayedSeconds.value(nodeId);
    if (entry.metaType().id() != QMetaType::QVariantMap)
        return 0;
    const QVariant value = entry.toMap().value(key);
    // Bool is refused by name, so that true is not read as one second.
    if (!VariantKind::isNumber(value) || value.metaType().id() == QMetaType::Bool)
        return 0;
    const float seconds = value.toFloat();
    return std::isfinite(seconds) ? double(seconds) : 0;
}

double CourseAdditionalInfoModel::getVideoPlayedSecondsWithNodeID(const QString &nodeId) const
{
    return playedValue(nodeId, kPlayedSecondsKey);
}

double CourseAdditionalInfoModel::getLastPlayedSecondsWithNodeID(const QString &nodeId) const
{
    return playedValue(nodeId, kLastPlayedSecondsKey);
}

void CourseAdditionalInfoModel::setPdfReadIndex(qint64 index, const QString &nodeId)
{
    pdfPageIndexDic.insert(nodeId, qint32(index));
}

qint32 CourseAdditionalInfoModel::getPdfReadIndexWithNodeId(const QString &nodeId) const
{
    const QVariant value = pdfPageIndexDic.value(nodeId);
    if (!VariantKind::isNumber(value) || value.metaType().id() == QMetaType::Bool)
        return 1;
    const double index = value.toDouble();
    // Checked before the cast, because converting a double outside the qint32 range is undefined.
    // A fraction is cut off: 3.7 gives page 3.
    if (!std::isfinite(index) || index < std::numeric_limits<qint32>::min() || index > std::numeric_limits<qint32>::max())
        return 1;
    return qint32(index);
}

void CourseAdditionalInfoModel::clearCourseCache()
{
    lastCourseWare.reset();
    videoPlayedSeconds.clear();
    pdfPageIndexDic.clear();
}
