#include "home/data/MyTaskModel.h"

LUMORA_REGISTER_MODEL(MyTaskModel)
