#pragma once

#include "blog/screens/ColleagueBlogCell.h"

// The post on top of its detail screen.
class BlogDetailCell : public ColleagueBlogCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BlogDetailCell)

public:
    using ColleagueBlogCell::ColleagueBlogCell;
    ~BlogDetailCell() override;
};
