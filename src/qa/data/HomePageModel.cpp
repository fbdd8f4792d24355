/*
 * Registers the model for the summary of a home page.
 */
#include "qa/data/HomePageModel.h"

LUMORA_REGISTER_MODEL(HomePageModel)
