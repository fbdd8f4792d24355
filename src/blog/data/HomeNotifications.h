#pragma once

#include <QString>

// Posted by the signature editor after the new signature was saved; userInfo "sign".
inline const QString PersonalSignChangedNotification = QStringLiteral("PersonalSignChangedNotification");
// Posted by the profile page after the current user's new avatar was uploaded; userInfo
// "photo", the new image.
inline const QString QZNotiUserPhotoChanged = QStringLiteral("QZNotiUserPhotoChanged");
