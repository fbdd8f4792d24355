#pragma once

#include "core/model/BaseModel.h"

// An advertisement of the start-up screen or the home banner. The properties carry their own
// names (the archive stores them so); the service's keys differ.
class AdModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(AdModel)
    Q_PROPERTY(qint64 adId MEMBER adId)
    Q_PROPERTY(QString adImageUrl MEMBER adImageUrl)
    Q_PROPERTY(double timeInterval MEMBER timeInterval)
    Q_PROPERTY(QString htmlUrl MEMBER htmlUrl)
    Q_PROPERTY(qint64 order MEMBER order)
    Q_PROPERTY(qint64 courseId MEMBER courseId)
    Q_PROPERTY(qint64 linkType MEMBER linkType)
    Q_PROPERTY(qint64 linkSwitch MEMBER linkSwitch)

public:
    qint64 adId = 0;
    QString adImageUrl;
    // Seconds the picture stays before the carousel moves on.
    double timeInterval = 0;
    // A web address or an in-app link.
    QString htmlUrl;
    // Kept; lists keep the order of the answer.
    qint64 order = 0;
    // The open course a link of type 1 opens.
    qint64 courseId = 0;
    // 0: the link is `htmlUrl`; 1: the open course `courseId`.
    qint64 linkType = 0;
    // Only 1 lets a tap follow the link.
    qint64 linkSwitch = 0;

    bool isTappable() const { return linkSwitch == 1; }

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
