/*
 * Registers the book category model; its fields are declared in the header.
 */
#include "report/data/BookCategoryModel.h"

LUMORA_REGISTER_MODEL(BookCategoryModel)
