#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>

class CourseModel;
class UserModel;

// Where a user's course packages live: the archives in `zip_res`, the resume data of
// interrupted transfers in `resume_res`, and the unpacked packages in `unzip_res`, each
// named "<course id>_<version>". Also unpacks archives, stores the course record beside an
// unpacked package ("CourseDetailJson"), looks up a package's files and deletes a version.
//
// All operations are static. They work in the folders of the pinned user, or of the current
// user while none is pinned; the pin follows every login and is never cleared, so after a
// logout the paths still name the last user's folders.
//
// A course id must be a decimal id and a version a non-empty text without "/", "\", ".." or
// control characters; otherwise no name or folder is formed (empty answers, no unpack, no
// delete).
class CourseFileManager final
{
public:
    static std::shared_ptr<UserModel> currentUser();
    // A null user leaves the previous pin.
    static void setupCurrentUser(const std::shared_ptr<UserModel> &user);

    static QString zipNameForCourseID(const QVariant &courseId, const QVariant &version);
    static QString courseDirName(const QVariant &courseId, const QVariant &version);
    static QString courseJsonNameInUnzipDir();

    static QString dirForZips();
    static QString dirForUnzips();
    static QString dirForResume();
    static QString dirForZipsWithCourseId(const QVariant &courseId, const QVariant &version);
    static QString dirForResumeWithCourseId(const QVariant &courseId, const QVariant &version);
    static QString dirForUnzipsWithCourseId(const QVariant &courseId, const QVariant &version);
    // The folder of the course's newest downloaded version.
    static QString dirForUnzipsWithCourse(const std::shared_ptr<CourseModel> &course);
    static QString pathOfFile(const QString &fileName, const std::shared_ptr<CourseModel> &course);
    // The file URL of the package's file or folder when it exists; an empty URL otherwise,
    // or when the name could reach outside the package.
    static QUrl getFileUrlWithFileName(const QString &fileName, const QVariant &courseId, const QVariant &version);
    // The path of the package's regular file of that name, when it is one and, links
    // resolved, lies inside the package's folder; empty otherwise. What a page or a reader
    // is given to open.
    static QString packageFilePath(const QString &fileName, const QVariant &courseId, const QVariant &version);

    // Makes the folder of the course's own version, with the folders above it.
    static bool createDirForUnzipsForCourse(const std::shared_ptr<CourseModel> &course);
    // Archives the course record into the folder of its newest downloaded version.
    static bool saveCourseDataToJsonInUnzip(const std::shared_ptr<CourseModel> &course);
    // Runs on the calling thread; long for big packages, so callers on the main thread hand
    // it to a worker.
    static bool unzipFilepath(const QString &archivePath, const QString &targetDir);
    // Removes the unpacked folder, the archive and the resume file of one version, each when
    // it exists; true when no removal failed.
    static bool deleteCourse(const QVariant &courseId, const QVariant &version);

    // Fixed answers kept for callers of an older design.
    static bool isZipExistedWithCourseId(const QVariant &, const QVariant &) { return true; }
    static bool unZipWithCourseId(const QVariant &, const QVariant &) { return true; }
    static bool deleteCourse(const QVariant &) { return true; }
    static QUrl getJsonUrlWithCourseId(const QVariant &, const QVariant &) { return {}; }

    // A name of a file inside a package: not empty, no separator, no "..", no control
    // character.
    static bool isSafeFileName(const QString &name);

    CourseFileManager() = delete;
};
