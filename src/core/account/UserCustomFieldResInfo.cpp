/*
 * Registers the captions record, whose two fields are plain text.
 */
#include "core/account/UserCustomFieldResInfo.h"

LUMORA_REGISTER_MODEL(UserCustomFieldResInfo)
