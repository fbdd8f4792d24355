/*
 * Registers the nesting post, which adds no key map to BlogModel's.
 */
#include "blog/data/NestBlogModel.h"

LUMORA_REGISTER_MODEL(NestBlogModel)
