#pragma once

#include "blog/data/CellHeaderModel.h"
#include "blog/data/Receiver.h"
#include "blog/data/SubBlogViewModel.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class BlogMessageModel;

// What one notice row shows: who did what, the comment's text with its mentions, and the
// post (or the answered comment) it is about. Notice types: 1 praise, 2 comment or reply,
// 3 mention in a comment.
class BlogMessageCellModel final
{
public:
    using Ptr = std::shared_ptr<BlogMessageCellModel>;

    CellHeaderModel::Ptr cellHeaderModel;
    // Absent for a praise.
    std::optional<QString> content;
    QList<Receiver::Ptr> receivers;
    SubBlogViewModel::Ptr subBlogViewModel;

    static Ptr initWithMessage(const BlogMessageModel &message, int messageType);
};
