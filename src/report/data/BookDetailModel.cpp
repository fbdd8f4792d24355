/*
 * Registers the book detail model; its fields are declared in the header.
 */
#include "report/data/BookDetailModel.h"

LUMORA_REGISTER_MODEL(BookDetailModel)
