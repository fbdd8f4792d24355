#pragma once

#include <QtGlobal>

#include <memory>

class CourseWareModel;
class CourseWareReader;
class NewTaskModel;

// What the host of a courseware reader hears when a courseware it reads is completed. Every
// operation is optional; the reader sends only the long form, and only to a delegate that
// answers it.
class CourseWareReaderDelegate
{
public:
    virtual ~CourseWareReaderDelegate() = default;
    // The short form: the courseware is read.
    virtual void courseWareReader(CourseWareReader *reader, const std::shared_ptr<CourseWareModel> &courseWare)
    {
        Q_UNUSED(reader);
        Q_UNUSED(courseWare);
    }
    virtual bool answersCompleteFinishTask() const { return false; }
    // The long form: the learning task that passed with this reading (or none) and whether
    // the courseware was read already when the reading began.
    virtual void courseWareReader(CourseWareReader *reader, const std::shared_ptr<CourseWareModel> &courseWare,
                                  const std::shared_ptr<NewTaskModel> &finishTask, bool rawReadStatus)
    {
        Q_UNUSED(reader);
        Q_UNUSED(courseWare);
        Q_UNUSED(finishTask);
        Q_UNUSED(rawReadStatus);
    }
};
