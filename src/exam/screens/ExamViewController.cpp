/*
 * Runs the exam page for a course, as an exam or as practice, and opens the course's evaluation
 * when the page asks for it. The course and the practice flag go into the start parameters, the
 * paper request and the texts, so both are set before the page is shown. The evaluation screen is
 * pushed on top of this one and popped again when it reports that it was sent.
 */
#include "exam/screens/ExamViewController.h"

#include "coursescreens/screens/CourseEvaluateController.h"

#include "platform/controllers/NavigationController.h"

ExamViewController::ExamViewController(QObject *parent)
    : LockableExamHost(parent)
{
}

ExamViewController::~ExamViewController() = default;

void ExamViewController::viewDidLoad()
{
    LockableExamHost::viewDidLoad();
    // The flag is read once here; changing it after the view has loaded leaves the title as it is.
    setTitle(m_isPractise ? QStringLiteral("练习") : QStringLiteral("考试"));
}

QString ExamViewController::leaveQuestion() const
{
    return m_isPractise ? QStringLiteral("是否终止练习？") : LockableExamHost::leaveQuestion();
}

std::optional<QVariantMap> ExamViewController::h5Param()
{
    // The practice flag is always sent, the course and staff ids only when known. Course 7 in
    // practice gives is_practice true and course_id 7.
    QVariantMap param{{QStringLiteral("is_practice"), m_isPractise}};
    if (m_course && m_course->course_id.isValid() && !m_course->course_id.isNull())
        param.insert(QStringLiteral("course_id"), m_course->course_id.toLongLong());
    if (const QVariant staff = staffIdText(); staff.isValid())
        param.insert(QStringLiteral("staff_id"), staff);
    // What the page kept of its attempts comes with its start, not a round trip later.
    param.insert(QStringLiteral("kept_records"), pageStoreRecords());
    return param;
}

std::optional<QVariantMap> ExamViewController::earlyPageRequest()
{
    // The same test of the course id as in h5Param, but here a missing id means no request at all,
    // as the paper is looked up by it.
    if (!m_course || !m_course->course_id.isValid() || m_course->course_id.isNull())
        return std::nullopt;
    const QVariantMap param{{QStringLiteral("course_id"), m_course->course_id.toLongLong()},
                            {QStringLiteral("is_practice"), m_isPractise}};
    return QVariantMap{{QStringLiteral("method"), QStringLiteral("get")},
                       {QStringLiteral("path"), QStringLiteral("exam/paper/get")},
                       {QStringLiteral("param"), param}};
}

void ExamViewController::registNativeHandlers()
{
    LockableExamHost::registNativeHandlers();
    if (!bridge())
        return;
    // The handler can outlive this controller, so it holds a guarded pointer that turns null when
    // the controller is deleted.
    QPointer<ExamViewController> self(this);
    bridge()->registerHandler(QStringLiteral("gotoCourseEvaluate"),
                              [self](const QVariant &, const ScriptBridge::ResponseCallback &) {
                                  if (self)
                                      self->gotoCourseEvaluate();
                              });
}

void ExamViewController::gotoCourseEvaluate()
{
    NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    CourseEvaluateController *composer = CourseEvaluateController::loadFromSB();
    composer->setCourse(m_course);
    QPointer<ExamViewController> self(this);
    // The submit notice comes back through this callback, possibly long after the push, so the
    // host is checked again before it is used.
    composer->setDelegate(this, CourseEvaluateDelegate{[self](CourseEvaluateController *) {
        if (self)
            self->courseEvaluateControllerDidSubmit();
    }});
    navigation->pushViewController(composer, true);
}

void ExamViewController::courseEvaluateControllerDidSubmit()
{
    // Takes away the composer pushed by gotoCourseEvaluate, which uncovers the exam page.
    if (NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
