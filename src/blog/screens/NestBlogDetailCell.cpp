#include "blog/screens/NestBlogDetailCell.h"

NestBlogDetailCell::~NestBlogDetailCell() = default;
