/*
 * Shows a course's outline as text and then tells the service that it was read. The steps form a
 * chain: viewDidLoad builds the text view and calls loadSchema, whose success handler fills the
 * text and calls reportReading. If that second answer says the course's pass way is now passed,
 * the evaluation entrance opens. The course must be set before the view loads, since nothing loads
 * the outline later.
 */
#include "coursescreens/screens/CourseSchemaController.h"

#include "course/data/CourseIds.h"
#include "coursescreens/data/MemorySchemaReadReqInfo.h"
#include "coursescreens/data/MemorySchemaReadResInfo.h"
#include "coursescreens/data/MemorySchemaReqInfo.h"
#include "coursescreens/screens/EvaluateEntrance.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextView.h"

CourseSchemaController::CourseSchemaController(QObject *parent)
    : ViewController(parent)
{
}

CourseSchemaController::~CourseSchemaController() = default;

void CourseSchemaController::viewDidLoad()
{
    ViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    setTitle(QStringLiteral("课程(复习)纲要"));
    View *root = view();
    root->setBackgroundColor(Qt::white);
    // The outline is read, never edited: no keyboard comes up.
    m_tvSchema = new TextView(root->bounds().marginsRemoved(QMarginsF(10, 10, 10, 10)));
    // Keeps the 10 point margin on all sides when the root view is resized.
    m_tvSchema->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_tvSchema->setFont(Font::systemFont(15));
    m_tvSchema->setEditable(false);
    m_tvSchema->setAccessibilityLabel(title());
    m_tvSchema->setDelegate(this, TextView::Delegate{.shouldBeginEditing = [](TextView *) { return false; }});
    root->addSubview(m_tvSchema);
    loadSchema();
}

void CourseSchemaController::loadSchema()
{
    // Without a course there is nothing to ask for, so the page stays blank and no reading is
    // reported.
    if (!m_course)
        return;
    auto request = MemorySchemaReqInfo::create();
    // An id that yields no integer is sent as 0.
    request->course_id = CourseIds::integerValue(m_course->course_id).value_or(0);
    QPointer<CourseSchemaController> self(this);
    request->setSuccBlock([self](RequestOperation *, const ResponseObject &object) {
        // The request can outlive the screen, so the handler checks the guarded pointer before
        // touching the text view.
        if (!self)
            return;
        // Plain text: markup in the outline is shown as written.
        self->m_tvSchema->setText(object.json().toObject().value(QStringLiteral("schema")).toString());
        self->reportReading();
    });
    // A missing outline leaves the page empty, without a message.
    request->setErrorBlock([](RequestOperation *, const ErrorInfoPtr &) {});
    request->start();
}

void CourseSchemaController::reportReading()
{
    auto request = MemorySchemaReadReqInfo::create();
    request->course_id = CourseIds::integerValue(m_course->course_id).value_or(0);
    QPointer<CourseSchemaController> self(this);
    request->setSuccBlock([self](RequestOperation *, const ResponseObject &object) {
        if (!self || !self->m_course)
            return;
        const auto answer = object.as<MemorySchemaReadResInfo>();
        const NewTaskModel::Ptr passWay = self->m_course->pass_way();
        // A pass way that was already passed stops here, so reading the outline again does not
        // open the evaluation again.
        if (!answer || !passWay || passWay->pass_state == NewTaskModel::Passed)
            return;
        if (answer->is_valid && answer->pass_state == NewTaskModel::Passed) {
            // Recorded before the entrance opens, so the course already counts as passed there and
            // a later report ends at the check above.
            passWay->pass_state = answer->pass_state;
            EvaluateEntrance::enterWithCourse(self->m_course, self);
        }
    });
    request->setErrorBlock([](RequestOperation *, const ErrorInfoPtr &) {});
    request->start();
}
