/*
 * Registers each of the two model classes from the header once.
 */
#include "RoutingModels.h"

LUMORA_REGISTER_MODEL(RoutedCourse)
LUMORA_REGISTER_MODEL(RoutedPlan)
