/*
 * Registers the rated-item record with the model layer; its data is plain fields.
 */
#include "course/data/records/DimensionItemModel.h"

LUMORA_REGISTER_MODEL(DimensionItemModel)
