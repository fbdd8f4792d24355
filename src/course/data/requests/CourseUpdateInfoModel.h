/*
 * Declares the row that answers a package version request; the key map override ties its
 * camel-case properties to the JSON keys, which are partly named differently.
 */
#pragma once

#include "core/model/BaseModel.h"

// One row of the package version answer.
class CourseUpdateInfoModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CourseUpdateInfoModel)
    Q_PROPERTY(QVariant courseId MEMBER courseId)
    Q_PROPERTY(QVariant version MEMBER version)
    Q_PROPERTY(QVariant size MEMBER size)
    Q_PROPERTY(QVariant packStatus MEMBER packStatus)
    Q_PROPERTY(QVariant courseStatus MEMBER courseStatus)

public:
    QVariant courseId;
    QVariant version;
    QVariant size;
    // Filled from the JSON key `status`.
    QVariant packStatus;
    QVariant courseStatus;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
