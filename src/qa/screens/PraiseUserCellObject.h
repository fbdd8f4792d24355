/*
 * Carries one praiser's record from a loaded page to its row; a null record is stored as given, so
 * readers test `likeUser` before using it.
 */
#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "qa/data/MessageLikeModel.h"

// One colleague who praised an answer.
class PraiseUserCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PraiseUserCellObject)

public:
    explicit PraiseUserCellObject(const MessageLikeModel::Ptr &likeUser);
    ~PraiseUserCellObject() override;
    static std::shared_ptr<PraiseUserCellObject> objectWithLikeUser(const MessageLikeModel::Ptr &likeUser);

    MessageLikeModel::Ptr likeUser;
};
