#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointer>
#include <QUrl>

#include <memory>

class CourseManager;
class CourseModel;
class CourseWareModel;

// One courseware of a course on its own, without walking, completion or read report: a
// document in the plain reader (from the cache, the package or its address), a picture in
// the photo viewer (the package's file when there is one). Nothing in the app opens it; the
// storyboard "Main" has it as a scene.
class CourseBrowserController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseBrowserController)

public:
    static inline const QString kStoryboardName = QStringLiteral("Main");

    explicit CourseBrowserController(QObject *parent = nullptr);
    ~CourseBrowserController() override;

    std::shared_ptr<CourseModel> course() const { return m_course; }
    void setCourse(const std::shared_ptr<CourseModel> &course) { m_course = course; }
    std::shared_ptr<CourseWareModel> courseWare() const { return m_courseWare; }
    // A different courseware also titles the screen with its node name.
    void setCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);
    ViewController *vc() const { return m_vc; }

    void loadCourseWare();
    void showPdfCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);
    void loadPdfViewController(const QString &path, const QString &nodeId, const QString &fileName, bool isCacheCopy);
    void loadPdfWithRemoteUrl(const QUrl &url, const QString &nodeId, const QString &fileName);
    void showPictureCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);
    void jumpToVC(ViewController *screen);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<CourseManager> m_courseManager;
    std::shared_ptr<CourseModel> m_course;
    std::shared_ptr<CourseWareModel> m_courseWare;
    QPointer<ViewController> m_vc;
};
