#pragma once

#include <QString>
#include <QVariantMap>

// The host of the post composer: it publishes and closes the composer.
class NewBlogDelegate
{
public:
    // The hand-over's keys: the text as typed (QString), the mentioned colleagues
    // (QVariantList of Receiver records as ModelPtr) and the compressed pictures in grid
    // order (QVariantList of QImage).
    static inline const QString BlogContent = QStringLiteral("BlogContent");
    static inline const QString BlogReceivers = QStringLiteral("BlogReceivers");
    static inline const QString BlogImages = QStringLiteral("BlogImages");

    virtual ~NewBlogDelegate() = default;
    virtual void sendNewBlog(const QVariantMap &blog) = 0;
    virtual void cancelBlog() = 0;
};
