#pragma once

#include "training/data/OpenCourseModel.h"

// The electives centre's page: the course newest on the shelf, the recommended courses and
// the first guess-you-like group, in the service's order.
class OpenCoursePageModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(OpenCoursePageModel)
    Q_PROPERTY(QString top_course MEMBER top_course)
    Q_PROPERTY(QList<OpenCourseModel::Ptr> recommendedCourse MEMBER recommendedCourse)
    Q_PROPERTY(QList<OpenCourseModel::Ptr> guessYouLikeCourse MEMBER guessYouLikeCourse)
    Q_PROPERTY(qint64 examtask_count MEMBER examtask_count)
    Q_PROPERTY(qint64 staffcourse_count MEMBER staffcourse_count)

public:
    QString top_course;
    QList<OpenCourseModel::Ptr> recommendedCourse;
    QList<OpenCourseModel::Ptr> guessYouLikeCourse;
    // Carried; no screen reads them.
    qint64 examtask_count = 0;
    qint64 staffcourse_count = 0;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
