#pragma once

#include "blog/data/BlogModel.h"

// One notice of the notice centre: a mention, a comment or a praise that concerns the
// current user, with the records it is about.
class BlogMessageModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(BlogMessageModel)
    Q_PROPERTY(qint64 noticeId MEMBER noticeId)
    Q_PROPERTY(QString noticeTime MEMBER noticeTime)
    Q_PROPERTY(BlogModel::Ptr blog MEMBER blog)
    Q_PROPERTY(CommentModel::Ptr comment MEMBER comment)
    Q_PROPERTY(PraiseModel::Ptr praise MEMBER praise)

public:
    qint64 noticeId = 0;
    QString noticeTime;
    BlogModel::Ptr blog;
    CommentModel::Ptr comment;
    PraiseModel::Ptr praise;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
