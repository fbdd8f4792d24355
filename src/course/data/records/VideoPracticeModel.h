#pragma once

#include "course/data/records/PraxisesModel.h"

// A practice set asked at a point of a video, in the camel-case form.
// No screen reads it; it is the answer of the video practice request.
class VideoPracticeModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(VideoPracticeModel)
    Q_PROPERTY(QList<PraxisesModel::Ptr> praxises MEMBER praxises)
    Q_PROPERTY(QString coursewareName MEMBER coursewareName)
    Q_PROPERTY(QVariant minGrade MEMBER minGrade)
    Q_PROPERTY(QVariant nextAction MEMBER nextAction)
    Q_PROPERTY(QString coursewareId MEMBER coursewareId)
    Q_PROPERTY(QVariant rowId MEMBER rowId)
    Q_PROPERTY(QVariant praxisGrade MEMBER praxisGrade)
    Q_PROPERTY(QString videoPauseTime MEMBER videoPauseTime)

public:
    QList<PraxisesModel::Ptr> praxises;
    QString coursewareName;
    QVariant minGrade;
    QVariant nextAction;
    QString coursewareId;
    QVariant rowId;
    QVariant praxisGrade;
    QString videoPauseTime;
};
