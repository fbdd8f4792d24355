/*
 * Registers the list book model, which BookCategoryModel holds in its book_list.
 */
#include "report/data/BookIdentifyModel.h"

LUMORA_REGISTER_MODEL(BookIdentifyModel)
