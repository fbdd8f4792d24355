/*
 * Registers the mention record and builds one from an id and name.
 */
#include "blog/data/Receiver.h"

LUMORA_REGISTER_MODEL(Receiver)

Receiver::Ptr Receiver::make(qint64 userId, const QString &userName)
{
    auto receiver = create();
    receiver->userId = userId;
    receiver->userName = userName;
    return receiver;
}
