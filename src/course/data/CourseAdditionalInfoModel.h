#pragma once

#include "course/data/records/CourseWareModel.h"

#include <QVariantMap>

// What the device remembers of one course for its user: the courseware last opened, the
// exam and evaluation flags, how far each video or audio was played and where it stopped,
// and the page of each PDF. None of its operations saves; the course manager does.
class CourseAdditionalInfoModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CourseAdditionalInfoModel)
    Q_PROPERTY(CourseWareModel::Ptr lastCourseWare MEMBER lastCourseWare)
    Q_PROPERTY(bool examined MEMBER examined)
    Q_PROPERTY(bool haveShownEvaluation MEMBER haveShownEvaluation)
    Q_PROPERTY(QVariantMap videoPlayedSeconds MEMBER videoPlayedSeconds)
    Q_PROPERTY(QVariantMap pdfPageIndexDic MEMBER pdfPageIndexDic)

public:
    static inline const QString kPlayedSecondsKey = QStringLiteral("PlayedSecondsKey");
    static inline const QString kLastPlayedSecondsKey = QStringLiteral("LastPlayedSecondsKey");

    CourseWareModel::Ptr lastCourseWare;
    bool examined = false;
    bool haveShownEvaluation = false;
    // Node id → {"PlayedSecondsKey": furthest second, "LastPlayedSecondsKey": where playback
    // stopped}, both 32-bit floats.
    QVariantMap videoPlayedSeconds;
    // Node id → page index, a 32-bit integer.
    QVariantMap pdfPageIndexDic;

    void setVidoPlayedSeconds(float played, float last, const QString &nodeId);
    // 0 for a node without an entry, or with an entry of the wrong kind.
    double getVideoPlayedSecondsWithNodeID(const QString &nodeId) const;
    double getLastPlayedSecondsWithNodeID(const QString &nodeId) const;
    void setPdfReadIndex(qint64 index, const QString &nodeId);
    // 1 for a node without an index, or with one of the wrong kind.
    qint32 getPdfReadIndexWithNodeId(const QString &nodeId) const;
    // Forgets the last courseware and every position; the exam and evaluation flags stay.
    void clearCourseCache();

private:
    double playedValue(const QString &nodeId, const QString &key) const;
};
