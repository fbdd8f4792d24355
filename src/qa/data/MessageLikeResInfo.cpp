/*
 * Registers the page of likes with the model layer; it adds no conversions.
 */
#include "qa/data/MessageLikeResInfo.h"

LUMORA_REGISTER_MODEL(MessageLikeResInfo)
