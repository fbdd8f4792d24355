/*
 * Defines the destructor out of line; everything else comes from ColleagueBlogCell.
 */
#include "blog/screens/BlogDetailCell.h"

BlogDetailCell::~BlogDetailCell() = default;
