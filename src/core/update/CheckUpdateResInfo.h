#pragma once

#include "core/model/BaseModel.h"

// The version service's answer: whether a newer build exists and where to install it from.
class CheckUpdateResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CheckUpdateResInfo)
    Q_PROPERTY(QVariant versionID MEMBER versionID)
    Q_PROPERTY(QString versionString MEMBER versionString)
    Q_PROPERTY(QString descriptionString MEMBER descriptionString)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(bool hasNewVersion MEMBER hasNewVersion)
    Q_PROPERTY(bool forceUpdate MEMBER forceUpdate)

public:
    QVariant versionID;
    QString versionString;
    QString descriptionString;
    QString url;
    bool hasNewVersion = false;
    bool forceUpdate = false;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
