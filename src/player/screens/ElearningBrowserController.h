#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/controllers/ViewController.h"

#include <functional>
#include <memory>

class CourseModel;
class CourseWareModel;
class EBCatalogViewController;
class ElearningBrowserController;

// What the opener of a course browser hears: the learner has unlocked every courseware and
// chose to go on to the pass way.
struct ElearningBrowserDelegate
{
    std::function<void(ElearningBrowserController *browser)> elearningBrowserDidUnlockAll;
};

// The screen on which a learner works through one course, courseware by courseware.
class ElearningBrowserController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ElearningBrowserController)

public:
    explicit ElearningBrowserController(QObject *parent = nullptr);
    ~ElearningBrowserController() override;

    // The operations apply while `owner` lives.
    void setDelegate(QObject *owner, const ElearningBrowserDelegate &delegate);
    const GuardedDelegate<ElearningBrowserDelegate> &delegate() const { return m_delegate; }

    void setCourse(const std::shared_ptr<CourseModel> &course);
    std::shared_ptr<CourseModel> course() const { return m_course; }

    // Setting the catalogue also makes the browser its delegate.
    void setCatalogController(EBCatalogViewController *catalog);
    EBCatalogViewController *catalogController() const { return m_catalog; }

    // Shows the courseware: picks its unit processor, titles the screen with its name and
    // refreshes previous and next.
    void processCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);

private:
    GuardedDelegate<ElearningBrowserDelegate> m_delegate;
    std::shared_ptr<CourseModel> m_course;
    EBCatalogViewController *m_catalog = nullptr;
};
