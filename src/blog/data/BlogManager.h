#pragma once

#include "core/model/BaseModel.h"

#include <QVariantMap>

// Remembers, per user, the id of the newest post the user has loaded, so that the service
// can tell whether anything newer exists. Kept in "blogManager.plist" in the user's folder;
// the file is written when the app saves its state and at logout.
class BlogManager : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(BlogManager)
    Q_PROPERTY(QVariantMap blogLastItemIdDic MEMBER blogLastItemIdDic)

public:
    // User id as decimal text → the newest loaded post id as decimal text.
    QVariantMap blogLastItemIdDic;

    // The current user's manager: read from the user's folder on first use after a login,
    // or a fresh one when the file is missing or unreadable.
    static std::shared_ptr<BlogManager> shareBlogManager();
    // Drops the held manager without writing it.
    static void dropShared();

    // Blank text is ignored. Does not write the file.
    void setLastItemIdWithBlog(const QString &blogId);
    // "0" when nothing is stored for the current user.
    QString getLastItemIdWithBlog() const;
    // Writes the current user's file atomically; whether it was written.
    bool saveToFile() const;

    static inline const QString kFileName = QStringLiteral("blogManager.plist");
};
