#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

class CourseModel;

// Tells who follows a course's download state (a row showing its download button) of every
// change the download state machine makes to a course record, with the course id and the
// states before and after.
class CourseDownloadStates final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseDownloadStates)

public:
    explicit CourseDownloadStates(QObject *parent = nullptr);

    // Owned by the application object.
    static CourseDownloadStates *shared();
    // Sets the record's state and, when it changed, emits downloadStateChanged.
    static void set(const std::shared_ptr<CourseModel> &course, qint64 state);

signals:
    void downloadStateChanged(const QVariant &courseId, qint64 oldState, qint64 newState);
};
