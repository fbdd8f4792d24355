#pragma once

#include "qa/screens/MessageCommonCellObject.h"

// One message of the message centre, shown by a QAMessageCell.
class MessageCellObject : public MessageCommonCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessageCellObject)

public:
    explicit MessageCellObject(const PersonalMessageModel::Ptr &message);
    ~MessageCellObject() override;
    static std::shared_ptr<MessageCellObject> objectWithMessage(const PersonalMessageModel::Ptr &message);
};
