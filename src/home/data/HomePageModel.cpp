/*
 * Registers `HomePageModel` with the model system; nothing else happens here.
 */
#include "home/data/HomePageModel.h"

LUMORA_REGISTER_MODEL(HomePageModel)
