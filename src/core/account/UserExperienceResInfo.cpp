/*
 * Registers the level and coin record without adding conversions.
 */
#include "core/account/UserExperienceResInfo.h"

LUMORA_REGISTER_MODEL(UserExperienceResInfo)
