/*
 * Registers the model that carries one day's online seconds; it adds no behaviour.
 */
#include "report/data/LoginStatisticsItem.h"

LUMORA_REGISTER_MODEL(LoginStatisticsItem)
