#pragma once

#include "core/model/BaseModel.h"

#include <QUrl>

// A single page of a volume; no answer maps into it.
class JournalDetailModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(JournalDetailModel)
    Q_PROPERTY(QUrl img MEMBER img)

public:
    QUrl img;
};
