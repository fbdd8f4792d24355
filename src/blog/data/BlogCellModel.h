#pragma once

#include "blog/data/BlogQuestionModel.h"
#include "blog/data/CellFooterModel.h"
#include "blog/data/CellHeaderModel.h"
#include "blog/data/Receiver.h"

#include <QStringList>

class BlogModel;

// Everything a post row shows, built from the post each time a row is configured or
// measured.
class BlogCellModel final
{
public:
    using Ptr = std::shared_ptr<BlogCellModel>;

    CellHeaderModel::Ptr cellHeaderModel;
    CellFooterModel::Ptr cellFooterModel;
    // None unless the post shares a question.
    BlogQuestionModel::Ptr questionModel;
    QString content;
    QStringList images;
    QList<Receiver::Ptr> receivers;

    static Ptr initWithBlog(const BlogModel &post, bool isOfList = false);
};
