/*
 * Runs the timeline screen against the test server, from first load to the removal of a deleted
 * post. The screen fills its table from the shared store, and the test compares the top row with
 * the store's first post. It then deletes that post through the store, not through the screen, so
 * the table has to follow by itself.
 */
#include "blog/BlogFixture.h"

#include "blog/data/UniqueBlogModel.h"
#include "blogrows/BlogRowsPreviewController.h"
#include "blog/screens/ColleagueBlogCell.h"
#include "platform/AppScoped.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/image/ImageLoader.h"

namespace {

class BlogRowsPreview : public BlogTest
{
};

} // namespace

TEST_F(BlogRowsPreview, ShowsTheTimelineAndDropsDeletedPosts)
{
    resetAppScoped<ImageLoader>();
    ControllerTest::Stage stage;
    auto *screen = new BlogRowsPreviewController;
    stage.setRoot(new NavigationController(screen));
    stage.settle();
    TableView *table = screen->tableView();
    ASSERT_TRUE(table);
    // The page loads asynchronously, so the rows are awaited before any cell or store entry is
    // read.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 20; }));
    table->layoutIfNeeded();
    auto *first = static_cast<ColleagueBlogCell *>(table->cellForRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(first);
    // Kept in its own variable because blogs.first() names a different post after the deletion.
    const BlogModel::Ptr newest = UniqueBlogModel::shareInstance()->blogs.first();
    EXPECT_EQ(first->lblContent()->text(), newest->content);
    // The height the table uses for the row must equal what the cell computes for the same post in
    // its list form.
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(0, 0)).height(),
              double(first->heightForData(*BlogCellModel::initWithBlog(*newest, true))));

    auto done = outcome();
    UniqueBlogModel::shareInstance()->deleteBLog(newest, done->onSucc(), done->onError());
    ASSERT_TRUE(finished(done));
    EXPECT_EQ(table->numberOfRows(0), 19);
    EXPECT_NE(UniqueBlogModel::shareInstance()->blogs.first()->blogId, newest->blogId);
    resetAppScoped<ImageLoader>();
}
