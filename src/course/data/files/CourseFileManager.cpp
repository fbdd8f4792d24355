/*
 * Works out where a course package lives on disk and reads, writes and deletes there. Paths are
 * built from a folder of the current user plus a name made of course id and version; the parts are
 * checked first, and a bad part or a missing user gives an empty path that callers treat as
 * failure. The same name serves the archive, its resume data and the unpacked folder, which lets
 * deleteCourse find all three. Course-based lookups use the newest downloaded version, while
 * id-based ones take the version they are given.
 */
#include "course/data/files/CourseFileManager.h"

#include "core/model/ObjectArchiver.h"
#include "core/session/UserModel.h"
#include "course/data/CourseManager.h"
#include "course/data/files/PackageUnzipper.h"
#include "course/data/records/CourseModel.h"
#include "platform/VariantKind.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Shared by all callers in the process; while it is set, it takes precedence over the logged-in
// user.
std::shared_ptr<UserModel> &pinnedUser()
{
    static std::shared_ptr<UserModel> user;
    return user;
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// The decimal text of the id as given, or empty when it is not one.
QString courseIdText(const QVariant &courseId)
{
    if (!courseId.isValid() || VariantKind::isNullMarker(courseId))
        return {};
    // Text and integers are taken as they are, a double only when it is whole: 42.0 gives "42",
    // 42.5 gives nothing, and a float is refused. Text keeps its leading zeros, so "007" and 7
    // lead to different names.
    const int type = courseId.metaType().id();
    QString text;
    if (type == QMetaType::QString || type == QMetaType::QByteArray)
        text = courseId.toString();
    else if (VariantKind::isNumber(type) && type != QMetaType::Double && type != QMetaType::Float)
        text = courseId.toString();
    else if (type == QMetaType::Double && courseId.toDouble() == qint64(courseId.toDouble()))
        text = QString::number(qint64(courseId.toDouble()));
    // Twenty digits are enough for the largest unsigned 64-bit number.
    if (text.isEmpty() || text.size() > 20)
        return {};
    // Plain ASCII digits only, so a sign, a separator or a digit of another script makes the id
    // invalid and the result can stand in a file name.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    }
    return text;
}

QString versionText(const QVariant &version)
{
    if (!version.isValid() || VariantKind::isNullMarker(version))
        return {};
    const QString text = version.toString();
    // The version becomes part of a file name, so anything that could lead to another folder is
    // refused. The ".." test is broad: "1..2" fails too, while "1.2" passes.
    if (text.isEmpty() || text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'))
        || text.contains(QLatin1String("..")) || hasControlCharacter(text))
        return {};
    return text;
}

QString joined(const QString &folder, const QString &name)
{
    // Both parts are needed. An empty folder would mean the working directory, and an empty name
    // would mean the user's whole folder, which deleteCourse would then remove.
    return folder.isEmpty() || name.isEmpty() ? QString() : QDir(folder).filePath(name);
}

// Returns true when nothing is left at the path, so something already absent counts as removed.
bool removeIfPresent(const QString &path, bool folder)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so the link itself is tested as
    // well.
    if (!info.exists() && !info.isSymLink())
        return true;
    // A link to a folder is not descended into; only the link is removed below, and its target
    // keeps its contents.
    if (folder && info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

} // namespace

std::shared_ptr<UserModel> CourseFileManager::currentUser()
{
    return pinnedUser() ? pinnedUser() : UserModel::currentUser();
}

void CourseFileManager::setupCurrentUser(const std::shared_ptr<UserModel> &user)
{
    // Null is ignored, so a pinned user can be replaced here but not unpinned.
    if (user)
        pinnedUser() = user;
}

QString CourseFileManager::zipNameForCourseID(const QVariant &courseId, const QVariant &version)
{
    const QString id = courseIdText(courseId);
    const QString text = versionText(version);
    // Course 12 with version "3" gives "12_3". The id holds digits only, so the first underscore
    // always ends it and two different pairs cannot share a name.
    return id.isEmpty() || text.isEmpty() ? QString() : id + QLatin1Char('_') + text;
}

QString CourseFileManager::courseDirName(const QVariant &courseId, const QVariant &version)
{
    return zipNameForCourseID(courseId, version);
}

QString CourseFileManager::courseJsonNameInUnzipDir()
{
    return QStringLiteral("CourseDetailJson");
}

QString CourseFileManager::dirForZips()
{
    const auto user = currentUser();
    return user ? user->userZipDir() : QString();
}

QString CourseFileManager::dirForUnzips()
{
    const auto user = currentUser();
    return user ? user->userUnzipDir() : QString();
}

QString CourseFileManager::dirForResume()
{
    const auto user = currentUser();
    return user ? user->userResumeDir() : QString();
}

QString CourseFileManager::dirForZipsWithCourseId(const QVariant &courseId, const QVariant &version)
{
    return joined(dirForZips(), zipNameForCourseID(courseId, version));
}

QString CourseFileManager::dirForResumeWithCourseId(const QVariant &courseId, const QVariant &version)
{
    return joined(dirForResume(), zipNameForCourseID(courseId, version));
}

QString CourseFileManager::dirForUnzipsWithCourseId(const QVariant &courseId, const QVariant &version)
{
    return joined(dirForUnzips(), courseDirName(courseId, version));
}

QString CourseFileManager::dirForUnzipsWithCourse(const std::shared_ptr<CourseModel> &course)
{
    if (!course)
        return {};
    // Uses the newest downloaded version and not the record's own course_version, which may be
    // ahead of what is on disk. An empty version gives an empty path.
    const QString version = CourseManager::shareCourseManager()->newestLocalCourseVersion(course->course_id);
    return dirForUnzipsWithCourseId(course->course_id, version);
}

QString CourseFileManager::pathOfFile(const QString &fileName, const std::shared_ptr<CourseModel> &course)
{
    // Does not check that the file exists, unlike getFileUrlWithFileName.
    return isSafeFileName(fileName) ? joined(dirForUnzipsWithCourse(course), fileName) : QString();
}

QUrl CourseFileManager::getFileUrlWithFileName(const QString &fileName, const QVariant &courseId,
                                               const QVariant &version)
{
    if (!isSafeFileName(fileName))
        return {};
    const QString path = joined(dirForUnzipsWithCourseId(courseId, version), fileName);
    return !path.isEmpty() && QFileInfo::exists(path) ? QUrl::fromLocalFile(path) : QUrl();
}

// Adds to getFileUrlWithFileName that the target is a regular file and, with links resolved, still
// lies inside the package folder.
QString CourseFileManager::packageFilePath(const QString &fileName, const QVariant &courseId, const QVariant &version)
{
    const QUrl file = getFileUrlWithFileName(fileName, courseId, version);
    if (!file.isLocalFile())
        return {};
    const QFileInfo info(file.toLocalFile());
    const QString folder = QFileInfo(dirForUnzipsWithCourseId(courseId, version)).canonicalFilePath();
    const QString resolved = info.canonicalFilePath();
    // The added slash matters: without it a file in "12_30" would pass as being inside "12_3". The
    // path returned is the unresolved one.
    if (!info.isFile() || folder.isEmpty() || !resolved.startsWith(folder + QLatin1Char('/')))
        return {};
    return file.toLocalFile();
}

bool CourseFileManager::createDirForUnzipsForCourse(const std::shared_ptr<CourseModel> &course)
{
    if (!course)
        return false;
    const QString folder = dirForUnzipsWithCourseId(course->course_id, course->course_version);
    return !folder.isEmpty() && QDir().mkpath(folder);
}

bool CourseFileManager::saveCourseDataToJsonInUnzip(const std::shared_ptr<CourseModel> &course)
{
    if (!course)
        return false;
    const QString folder = dirForUnzipsWithCourse(course);
    // With version 3 downloaded and its folder missing, a record of version 3 gets "12_3" made and
    // is written there. A record of version 4 makes "12_4", finds "12_3" still missing and returns
    // false. The path is not worked out again in between.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        // Makes the folder of the record's own version; the record is written only where
        // the newest downloaded version is unpacked, never into a folder made up for it.
        if (!createDirForUnzipsForCourse(course) || folder.isEmpty() || !QFileInfo(folder).isDir())
            return false;
    }
    return ObjectArchiver::archiveToFile(QDir(folder).filePath(courseJsonNameInUnzipDir()),
                                         ObjectArchiver::archive(*course));
}

bool CourseFileManager::unzipFilepath(const QString &archivePath, const QString &targetDir)
{
    return PackageUnzipper::unzip(archivePath, targetDir);
}

bool CourseFileManager::deleteCourse(const QVariant &courseId, const QVariant &version)
{
    // All three paths are worked out before anything is deleted, so an invalid id or version, or
    // no user, leaves the disk untouched.
    const QString unzipped = dirForUnzipsWithCourseId(courseId, version);
    const QString archive = dirForZipsWithCourseId(courseId, version);
    const QString resume = dirForResumeWithCourseId(courseId, version);
    if (unzipped.isEmpty() || archive.isEmpty() || resume.isEmpty())
        return false;
    bool ok = removeIfPresent(unzipped, true);
    // The call stands left of && so that it runs even when an earlier removal failed; the result
    // is true only if all three succeeded.
    ok = removeIfPresent(archive, false) && ok;
    ok = removeIfPresent(resume, false) && ok;
    return ok;
}

bool CourseFileManager::isSafeFileName(const QString &name)
{
    // Accepts a single name inside a folder. "." is refused because it means the folder itself,
    // and ".." anywhere in the name, so "a..b" fails as well; a leading dot as in ".info" is
    // allowed.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && name != QLatin1String(".") && !name.contains(QLatin1String("..")) && !hasControlCharacter(name);
}
