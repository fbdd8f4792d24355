/*
 * Registers the demo person as a model; it adds no behaviour.
 */
#include "blog/data/chat/PeopleModel.h"

LUMORA_REGISTER_MODEL(PeopleModel)
