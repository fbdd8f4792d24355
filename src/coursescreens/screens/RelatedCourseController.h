#pragma once

#include "platform/controllers/ViewController.h"

// "相关课程": the courses related to the learner's, a page of the training hub.
class RelatedCourseController final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RelatedCourseController)

public:
    explicit RelatedCourseController(QObject *parent = nullptr);

    static RelatedCourseController *loadFromSB() { return new RelatedCourseController; }

protected:
    void loadView() override;
};
