/*
 * Registers the answer model of a picture upload with the model system.
 */
#include "exam/data/requests/UploadImageResInfo.h"

LUMORA_REGISTER_MODEL(UploadImageResInfo)
