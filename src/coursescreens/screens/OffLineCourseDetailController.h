#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/controllers/ViewController.h"

class Label;

// The detail of a downloaded course, read from the device without the network; the caller sets the downloaded record and pushes it. For now it shows the course's name.
class OffLineCourseDetailController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OffLineCourseDetailController)

public:
    explicit OffLineCourseDetailController(QObject *parent = nullptr);
    ~OffLineCourseDetailController() override;

    static OffLineCourseDetailController *loadFromSB() { return new OffLineCourseDetailController; }

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course);
    Label *titleLabel() const { return m_titleLabel; }

protected:
    void viewDidLoad() override;

private:
    CourseModel::Ptr m_course;
    Label *m_titleLabel = nullptr;
};
