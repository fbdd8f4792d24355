/*
 * Declares the record behind one row of a post's praise list. The person's name, department and
 * picture address are stored in the record itself, so a row can be drawn without looking the user
 * up.
 */
#pragma once

#include "core/model/BaseModel.h"

// One praise (like) of a post.
class PraiseModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(PraiseModel)
    Q_PROPERTY(qint64 likeId MEMBER likeId)
    Q_PROPERTY(qint64 blogId MEMBER blogId)
    Q_PROPERTY(qint64 likeUserId MEMBER likeUserId)
    Q_PROPERTY(QString likeUserName MEMBER likeUserName)
    Q_PROPERTY(QString likeUserDepartment MEMBER likeUserDepartment)
    Q_PROPERTY(QString likeUserHeaderUrl MEMBER likeUserHeaderUrl)
    Q_PROPERTY(QString likeTime MEMBER likeTime)

public:
    // The three ids read 0 until they are filled.
    qint64 likeId = 0;
    qint64 blogId = 0;
    qint64 likeUserId = 0;
    QString likeUserName;
    QString likeUserDepartment;
    QString likeUserHeaderUrl;
    // "yyyy-MM-dd HH:mm:ss"
    QString likeTime;

    // The keys of the returned map are the property names declared above.
    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
