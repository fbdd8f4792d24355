/*
 * Carries a comment to the table row that shows it, sharing ownership of the model.
 */
#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "qa/data/QACommentModel.h"

// One comment under an answer.
class CommentAnswerCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommentAnswerCellObject)

public:
    explicit CommentAnswerCellObject(const QACommentModel::Ptr &comment);
    ~CommentAnswerCellObject() override;
    static std::shared_ptr<CommentAnswerCellObject> objectWithCommentModel(const QACommentModel::Ptr &comment);

    // Not checked for null here; the cell skips its update when it is.
    QACommentModel::Ptr comment;
};
