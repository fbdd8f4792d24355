#include "toolkit/photo/PhotoAlbum.h"

#include "platform/AppPaths.h"
#include "platform/Dispatch.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QSaveFile>

namespace {

// Two saves in the same millisecond must not pick the same name.
QMutex namingLock;

QString reserveFileName(const QString &folder)
{
    QMutexLocker locker(&namingLock);
    const QString stem = QStringLiteral("IMG_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz"));
    QString path = QDir(folder).filePath(stem + QStringLiteral(".png"));
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1_%2.png").arg(stem).arg(n));
    // Claims the name at once; the picture replaces the empty file atomically.
    QFile claim(path);
    if (!claim.open(QIODevice::WriteOnly))
        return {};
    return path;
}

} // namespace

namespace PhotoAlbum {

QString folder()
{
    const QString path = AppPaths::documentsFile(QStringLiteral("Pictures"));
    QDir().mkpath(path);
    return path;
}

void saveImage(const QImage &image, QObject *context, std::function<void(const QString &path)> done)
{
    const QString target = folder();
    Dispatch::runInBackground([image, target, guard = QPointer<QObject>(context), done = std::move(done)] {
        QString path = image.isNull() ? QString() : reserveFileName(target);
        if (!path.isEmpty()) {
            QSaveFile file(path);
            const bool written = file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
            if (!written) {
                QFile::remove(path);
                path.clear();
            }
        }
        Dispatch::postToMain([guard, done, path] {
            if (guard && done)
                done(path);
        });
    });
}

} // namespace PhotoAlbum
