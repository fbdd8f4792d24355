#include "common/TestSupport.h"
#include "platform/AppPaths.h"
#include "platform/controllers/ImagePicker.h"
#include "toolkit/photo/PhotoAlbum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr QFileDevice::Permissions kModeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::WriteOther | QFileDevice::ExeOther;

QFileDevice::Permissions modeOf(const QString &path)
{
    return QFileInfo(path).permissions() & kModeBits;
}

} // namespace

// The photo album is the user's own place: a saved photo and the album folders made for it get
// the modes the user's other files get, while what the app keeps for itself stays owner-only.
TEST(PhotoAlbum, ASavedPhotoKeepsTheUsersModesWhileTheAppsFilesAreOwnerOnly)
{
    QTemporaryDir place;
    const QString album = QDir(place.path()).filePath(QStringLiteral("Pictures/Album"));
    ImagePicker::setPhotoLibraryFolder(album);
    QObject context;
    QString saved;
    bool done = false;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    PhotoAlbum::saveImage(picture, &context, [&](const QString &path) {
        saved = path;
        done = true;
    });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    ImagePicker::setPhotoLibraryFolder(QString());
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(QImage(saved).size(), QSize(40, 30));
    EXPECT_EQ(modeOf(saved), AppPaths::usualFilePermissions() & kModeBits) << saved.toStdString();
    for (const QString &folder : {album, QFileInfo(album).absolutePath()})
        EXPECT_EQ(modeOf(folder), AppPaths::usualFolderPermissions() & kModeBits) << folder.toStdString();

    // A writer of the app that names no mode.
    const QString kept = AppPaths::documentsFile(QStringLiteral("PhotoAlbumTest/kept.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kept).absolutePath()));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    EXPECT_EQ(modeOf(kept), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(modeOf(QFileInfo(kept).absolutePath()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir(QFileInfo(kept).absolutePath()).removeRecursively();
}
