#pragma once

#include "core/model/BaseModel.h"

// The stored picture of an upload; a post keeps `filepath` among its attachments.
class UploadImageResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(UploadImageResInfo)
    Q_PROPERTY(qint64 fileStoreId MEMBER fileStoreId)
    Q_PROPERTY(QString filename MEMBER filename)
    Q_PROPERTY(QString filepath MEMBER filepath)

public:
    qint64 fileStoreId = 0;
    QString filename;
    QString filepath;
};
