#pragma once

#include "blog/data/BlogModel.h"

#include <QUrl>

// One user's blog home: who they are, their counts and their newest posts.
class BlogIndexModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(BlogIndexModel)
    Q_PROPERTY(qint64 user_id MEMBER user_id)
    Q_PROPERTY(QString person_name MEMBER person_name)
    Q_PROPERTY(QUrl header_url MEMBER header_url)
    Q_PROPERTY(QString level_name MEMBER level_name)
    Q_PROPERTY(QString personal_signature MEMBER personal_signature)
    Q_PROPERTY(qint64 blog_count MEMBER blog_count)
    Q_PROPERTY(qint64 like_count MEMBER like_count)
    Q_PROPERTY(QList<BlogModel::Ptr> blogs MEMBER blogs)

public:
    qint64 user_id = 0;
    QString person_name;
    QUrl header_url;
    QString level_name;
    QString personal_signature;
    qint64 blog_count = 0;
    qint64 like_count = 0;
    // The first page of the user's posts.
    QList<BlogModel::Ptr> blogs;
};
