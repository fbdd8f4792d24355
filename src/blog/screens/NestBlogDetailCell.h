#pragma once

#include "blog/screens/NestBlogCell.h"

// A nested post on top of its detail screen; measured as in the lists, so that its row is
// never empty.
class NestBlogDetailCell : public NestBlogCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NestBlogDetailCell)

public:
    using NestBlogCell::NestBlogCell;
    ~NestBlogDetailCell() override;
};
