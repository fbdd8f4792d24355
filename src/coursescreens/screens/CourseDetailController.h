#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/controllers/ViewController.h"

class Label;

// The online detail of a course; the caller sets the course and pushes it. For now it shows the course's name.
class CourseDetailController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseDetailController)

public:
    explicit CourseDetailController(QObject *parent = nullptr);
    ~CourseDetailController() override;

    static CourseDetailController *loadFromSB() { return new CourseDetailController; }

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course);
    Label *titleLabel() const { return m_titleLabel; }

protected:
    void viewDidLoad() override;

private:
    CourseModel::Ptr m_course;
    Label *m_titleLabel = nullptr;
};
