#pragma once

#include "core/model/BaseModel.h"

// Which kinds of message wait for the user. The welfare flag lights its own button and does
// not count as a new message.
class HasNewMsgModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(HasNewMsgModel)
    Q_PROPERTY(bool untake_welfare MEMBER untake_welfare)
    Q_PROPERTY(bool system_msg MEMBER system_msg)
    Q_PROPERTY(bool announcement_msg MEMBER announcement_msg)
    Q_PROPERTY(bool qa_msg MEMBER qa_msg)
    Q_PROPERTY(bool to_answer_msg MEMBER to_answer_msg)

public:
    bool untake_welfare = false;
    bool system_msg = false;
    bool announcement_msg = false;
    bool qa_msg = false;
    bool to_answer_msg = false;

    bool hasNewMsg() const { return system_msg || announcement_msg || qa_msg || to_answer_msg; }
};
