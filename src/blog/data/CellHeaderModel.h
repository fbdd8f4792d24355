#pragma once

#include <QString>

#include <memory>

class BlogModel;
class CommentModel;
class PraiseModel;

// What the header of a row shows: who, when, which department, what hint, and whether the
// "more" button (delete or report the post) shows.
class CellHeaderModel final
{
public:
    using Ptr = std::shared_ptr<CellHeaderModel>;

    // The hint beside the name.
    enum HintType : int {
        NoHint = 0,
        PraisedYourPost = 1,
        CommentedYourPost = 2,
        RepliedYourComment = 3,
        MentionedYouInComment = 4,
        SharedQuestion = 5,
    };

    QString headerUrl;
    QString name;
    // As the service sends it, "yyyy-MM-dd HH:mm:ss"; the header shows it relative to now.
    QString time;
    QString dept;
    // The list form (relative times of rule A) when set, the detail form (rule B) otherwise.
    bool isOfList = false;
    int hintType = NoHint;
    // 1 shows the "more" button, 0 hides it.
    int operationType = 0;

    static Ptr initWithBlog(const BlogModel &post, bool isOfList = false);
    static Ptr initWithComment(const CommentModel &comment, int hintType);
    static Ptr initWithPraise(const PraiseModel &praise);
};
