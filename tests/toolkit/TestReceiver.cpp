/*
 * Registers the mention tests' receiver class as a model.
 */
#include "TestReceiver.h"

LUMORA_REGISTER_MODEL(TestReceiver)
