#pragma once

#include "CourseDownloadFixture.h"

#include "platform/controllers/ControllerTestSupport.h"

#include <QStringList>

#include <memory>

class NavigationController;
class TableView;
class TableViewCell;
class ViewController;

// A download page test: the download engine of the course tests against the in-process back
// end, a window on a manual clock for the pages, and the download notices the pages post.
class DownloadPagesTest : public CourseDownloadTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Downloads the course's sample package to the end.
    void downloadFully(qint64 courseId);
    // Starts the course's download of a package of about `megabytes`, sent at `bytesPerSecond`,
    // and waits until some of it has arrived.
    void startThrottled(qint64 courseId, int megabytes, qint64 bytesPerSecond);
    float progressOf(qint64 courseId);
    // Publishes a newer version of the course with a package of its own (a few megabytes, so
    // that a throttled update stays under way).
    void publishVersion(qint64 courseId, int version);
    // Asks the course manager to update a downloaded course and answers its prompt with "更新";
    // waits until the update is under way.
    void startUpdate(qint64 courseId);
    // Shows the screen at the root of a navigation stack in the window.
    NavigationController *show(ViewController *screen);
    // The cell of a row once the table and the cell are laid out.
    template<class Cell>
    Cell *cellAt(TableView *table, int row)
    {
        return qobject_cast<Cell *>(laidOutCell(table, row));
    }
    // Moves the page's clock on by a second: one refresh.
    void tick(double seconds = 1.0) { m_stage->clock().advance(seconds); }
    void savePicture(const QString &name);
    // "QZNotiDownloadDelete:104" and the like, in order.
    QStringList pageNotices;

    std::unique_ptr<ControllerTest::Stage> m_stage;

private:
    TableViewCell *laidOutCell(TableView *table, int row);
    QObject m_pageNoticeReceiver;
};
