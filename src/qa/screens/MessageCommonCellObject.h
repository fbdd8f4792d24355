#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "qa/data/PersonalMessageModel.h"

// A row that shows one Q&A message; the kind of row decides the cell.
class MessageCommonCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessageCommonCellObject)

public:
    explicit MessageCommonCellObject(const PersonalMessageModel::Ptr &message, const KWCellClass &cellClass = {});
    ~MessageCommonCellObject() override;
    static std::shared_ptr<MessageCommonCellObject> objectWithMessage(const PersonalMessageModel::Ptr &message);

    PersonalMessageModel::Ptr message;
};
