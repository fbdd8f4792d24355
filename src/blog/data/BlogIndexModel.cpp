/*
 * Registers the blog home record, which needs no other code here.
 */
#include "blog/data/BlogIndexModel.h"

LUMORA_REGISTER_MODEL(BlogIndexModel)
