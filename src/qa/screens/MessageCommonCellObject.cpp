/*
 * Keeps the message with its row and passes the cell class on to the base; objectWithMessage names
 * none, so a default KWCellClass is used.
 */
#include "qa/screens/MessageCommonCellObject.h"

MessageCommonCellObject::MessageCommonCellObject(const PersonalMessageModel::Ptr &message, const KWCellClass &cellClass)
    : KWCellObject(cellClass)
    , message(message)
{
}

MessageCommonCellObject::~MessageCommonCellObject() = default;

std::shared_ptr<MessageCommonCellObject> MessageCommonCellObject::objectWithMessage(const PersonalMessageModel::Ptr &message)
{
    return std::make_shared<MessageCommonCellObject>(message);
}
