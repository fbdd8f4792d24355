/*
 * Ties each message of the message centre to QAMessageCell, so that a list holding these objects
 * knows which cell class shows them.
 */
#include "qa/screens/MessageCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/QAMessageCell.h"

MessageCellObject::MessageCellObject(const PersonalMessageModel::Ptr &message)
    : MessageCommonCellObject(message, KWCellClass::of<QAMessageCell>())
{
}

MessageCellObject::~MessageCellObject() = default;

std::shared_ptr<MessageCellObject> MessageCellObject::objectWithMessage(const PersonalMessageModel::Ptr &message)
{
    return std::make_shared<MessageCellObject>(message);
}
