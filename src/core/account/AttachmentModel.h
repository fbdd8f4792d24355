#pragma once

#include "core/model/BaseModel.h"

// An uploaded picture as the service stored it; `filepath` is where it can be fetched.
class AttachmentModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(AttachmentModel)
    Q_PROPERTY(QString filename MEMBER filename)
    Q_PROPERTY(QString filepath MEMBER filepath)
    Q_PROPERTY(qint64 file_store_id MEMBER file_store_id)

public:
    QString filename;
    QString filepath;
    qint64 file_store_id = 0;
};
