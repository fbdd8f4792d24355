#pragma once

#include "core/net/BaseRequestInfo.h"
#include "course/data/ToSendCourseWare.h"
#include "course/data/records/CourseModel.h"

// Sends the read report of a completed courseware and keeps the reports that could not be
// sent, oldest first, in "courseWareManager.plist" in the user's folder. The queue belongs
// to the user: saved into their folder at logout, read from the arriving user's at login,
// and delivered again after a login and whenever the network comes back.
class CourseWareManager : public BaseModel, public std::enable_shared_from_this<CourseWareManager>
{
    Q_GADGET
    LUMORA_MODEL(CourseWareManager)
    Q_PROPERTY(QList<ToSendCourseWare::Ptr> toSendCourseWares MEMBER toSendCourseWares)
    Q_PROPERTY(CourseModel::Ptr course MEMBER course)

public:
    using Success = BaseRequestInfo::SuccessBlock;
    using Error = BaseRequestInfo::ErrorBlock;

    static inline const QString kFileName = QStringLiteral("courseWareManager.plist");

    QList<ToSendCourseWare::Ptr> toSendCourseWares;
    // The course a course screen showed last; the manager does not read it.
    CourseModel::Ptr course;

    // The current user's queue, read from their folder on first use.
    static std::shared_ptr<CourseWareManager> shareCourseWareManager();
    static std::shared_ptr<CourseWareManager> existingManager();
    static void dropShared();
    // The archive at `path`, or an empty queue when it is missing or unreadable.
    static std::shared_ptr<CourseWareManager> loadFromFile(const QString &path);

    // Sends the report. The queue is settled and written before the caller hears the
    // outcome: a success removes the pair's entry, a failure queues the pair once.
    void markReadCourseId(const QVariant &courseId, const QString &nodeId, Success onSucc, Error onError);
    // The first queued entry of the pair, or none.
    ToSendCourseWare::Ptr objectOfCourseId(const QVariant &courseId, const QString &nodeId) const;
    // Writes the queue into the folder of the user it belongs to.
    bool writeToFile() const;
    // Sends the oldest `count` entries again; each leaves the queue once delivered.
    void resendReadCoursewares(qint64 count);
    QString filePath() const { return m_filePath; }

private:
    QString m_filePath;
};
