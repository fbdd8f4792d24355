#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointer>

class Button;
class DownloadController;

// "课程", the hub's course page: the ways into course search and the download pages.
class CourseController final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseController)

public:
    explicit CourseController(QObject *parent = nullptr);

    static CourseController *loadFromSB() { return new CourseController; }

    void openCourseSearch();
    void openDownloadTabs();
    // The three-section page, its sections filled: the user's courses still to download, and
    // the course manager's own downloading and downloaded lists.
    void openDownloadSections();

    Button *btnSearch() const { return m_btnSearch; }
    Button *btnDownloadTabs() const { return m_btnDownloadTabs; }
    Button *btnDownloadSections() const { return m_btnDownloadSections; }

protected:
    void loadView() override;

private:
    void push(ViewController *screen);

    Button *m_btnSearch = nullptr;
    Button *m_btnDownloadTabs = nullptr;
    Button *m_btnDownloadSections = nullptr;
};
