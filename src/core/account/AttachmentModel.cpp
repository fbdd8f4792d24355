/*
 * Registers the attachment record as a model without adding conversions.
 */
#include "core/account/AttachmentModel.h"

LUMORA_REGISTER_MODEL(AttachmentModel)
