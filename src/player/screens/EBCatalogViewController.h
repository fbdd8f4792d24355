/*
 * Declares the table screen that lists a course's contents and lets its host act on what the
 * learner picks. The host hands over the course with setCourse and itself with setDelegate. The
 * course setter only stores the shared pointer, so by itself it does not redraw a table that is
 * already showing.
 */
#pragma once

#include "platform/ui/table/IndexPath.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QPointer>

#include <memory>
#include <optional>

class CourseChapterCellObj;
class CourseModel;
class CourseWareManager;
class CourseWareModel;
class ElearningBrowserCatalogDelegate;

// The catalogue of a course browser: the course's chapters and coursewares. Locked
// coursewares and coursewares without a file are refused here.
class EBCatalogViewController : public EasyTableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EBCatalogViewController)

public:
    explicit EBCatalogViewController(QObject *parent = nullptr);
    ~EBCatalogViewController() override;

    // Comes back without a parent, so the caller has to own it.
    // ElearningBrowserController::setCatalogController adopts a catalogue that has none.
    static EBCatalogViewController *loadFromSB() { return new EBCatalogViewController; }

    ElearningBrowserCatalogDelegate *delegate() const;
    void setDelegate(ElearningBrowserCatalogDelegate *delegate);
    std::shared_ptr<CourseModel> course() const { return m_course; }
    void setCourse(const std::shared_ptr<CourseModel> &course) { m_course = course; }

    // The shared read-report queue, told which course this screen shows.
    std::shared_ptr<CourseWareManager> courseWareManager() const;

    void loadCourseData();
    void loadCourseChapter();
    void reloadData();
    void onSelectCourseWare(CourseChapterCellObj *object, const std::optional<IndexPath> &indexPath);
    void processCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);
    void actionRestart(QObject *sender);
    void actionClose();
    void showAlert();

protected:
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<CourseModel> m_course;
    ElearningBrowserCatalogDelegate *m_delegate = nullptr;
    // A plain interface pointer does not turn null when its target dies, while a QPointer does but
    // can only watch a QObject; hence two fields.
    QPointer<QObject> m_delegateGuard;
};
