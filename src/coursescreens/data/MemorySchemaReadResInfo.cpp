/*
 * Registers the reading's answer model from a single source file.
 */
#include "coursescreens/data/MemorySchemaReadResInfo.h"

LUMORA_REGISTER_MODEL(MemorySchemaReadResInfo)
