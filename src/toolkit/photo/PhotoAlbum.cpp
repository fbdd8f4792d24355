#include "toolkit/photo/PhotoAlbum.h"

#include "platform/AppPaths.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/Dispatch.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QSaveFile>

namespace {

// Saves run one at a time, so that two in the same millisecond never pick the same name.
QMutex savingLock;

QString freeFileName(const QString &folder)
{
    const QString stem = QStringLiteral("IMG_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz"));
    QString path = QDir(folder).filePath(stem + QStringLiteral(".png"));
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1_%2.png").arg(stem).arg(n));
    return path;
}

} // namespace

namespace PhotoAlbum {

QString folder()
{
    // The album is the user's own place, not the app's keeping: it gets the user's usual modes.
    const QString path = ImagePicker::photoLibraryFolder();
    AppPaths::makeUsualFolder(path);
    return path;
}

void saveImage(const QImage &image, QObject *context, std::function<void(const QString &path)> done)
{
    const QString target = folder();
    Dispatch::runInBackground([image, target, guard = QPointer<QObject>(context), done = std::move(done)] {
        QString path;
        if (!image.isNull()) {
            QMutexLocker locker(&savingLock);
            path = freeFileName(target);
            // The file appears whole or not at all.
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(AppPaths::usualFilePermissions())
                || !image.save(&file, "PNG") || !file.commit())
                path.clear();
        }
        Dispatch::postToMain([guard, done, path] {
            if (guard && done)
                done(path);
        });
    });
}

} // namespace PhotoAlbum
