#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/controllers/ViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

class TextView;

// "课程(复习)纲要": the course's review outline, read only. Once it has arrived the reading
// is reported, which may pass the memory curve.
class CourseSchemaController final : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseSchemaController)

public:
    explicit CourseSchemaController(QObject *parent = nullptr);
    ~CourseSchemaController() override;

    static CourseSchemaController *loadFromSB() { return new CourseSchemaController; }

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }
    TextView *tvSchema() const { return m_tvSchema; }

protected:
    void viewDidLoad() override;

private:
    void loadSchema();
    void reportReading();

    CourseModel::Ptr m_course;
    TextView *m_tvSchema = nullptr;
};
