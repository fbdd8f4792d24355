/*
 * Registers the record of waiting-message flags with the model layer.
 */
#include "training/data/HasNewMsgModel.h"

LUMORA_REGISTER_MODEL(HasNewMsgModel)
