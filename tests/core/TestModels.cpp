/*
 * Hands three sample models to the registration macro, leaving out LateSample.
 */
#include "TestModels.h"

LUMORA_REGISTER_MODEL(SampleChapter)
LUMORA_REGISTER_MODEL(SampleCourse)
LUMORA_REGISTER_MODEL(SampleAlarm)
