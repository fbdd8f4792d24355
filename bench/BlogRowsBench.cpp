#include "BenchMain.h"
#include "BenchNotes.h"
#include "BenchPictures.h"

#include "blog/data/BlogCellModel.h"
#include "blog/data/BlogModel.h"
#include "blog/data/CommentModel.h"
#include "blog/screens/BlogDetailController.h"
#include "blogrows/BlogRowsPreviewController.h"
#include "blog/screens/ColleagueBlogCell.h"
#include "toolkit/view/MultiImageView.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

// 1,000 posts as rows (text only, nine pictures, mentions, a shared question, long text),
// measured on one kept cell, against the lists benchmark's 1,000 generic measured rows, the two
// taking turns in one run: the first layout, and each screenful scrolled in sixteen steps; each
// with the layout passes alone and with the event loop's turn that follows them. A post's
// detail holding 500 comments (replies with mentions) is scrolled taking turns with the post
// rows.
namespace {

using namespace BenchNotes;

// The back end's nine seeded photos are its first pictures.
constexpr int kFirstSamplePicture = 1;

QString picturePattern()
{
    return BenchPictures::server().baseUrl(QStringLiteral("circle")).toString() + QStringLiteral("microblog/image/%1.jpg");
}

// Whether the nine thumbnails the rows show sit in the loader's memory, loading each once as
// the grid asks for it.
bool thumbnailsInMemory()
{
    static const bool loaded = [] {
        QList<QUrl> thumbnails;
        for (int p = 0; p < 9; ++p)
            thumbnails.append(MultiImageView::thumbnailUrl(picturePattern().arg(kFirstSamplePicture + p)));
        return BenchPictures::loadIntoMemory(thumbnails);
    }();
    return loaded;
}

QList<BlogModel::Ptr> samplePosts()
{
    const QString pictures = picturePattern();
    static const QString sentence = QStringLiteral("今天的团队分享会很精彩，学到了很多沟通技巧。");
    QList<BlogModel::Ptr> posts;
    for (int i = 0; i < rowCount; ++i) {
        auto post = BlogModel::create();
        post->blogId = rowCount - i;
        post->authorId = 10001 + i % 5;
        post->authorName = QStringLiteral("同事%1").arg(i % 37);
        post->department = QStringLiteral("研发部");
        post->relaseTime = QStringLiteral("2026-12-01 08:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
        post->commentCount = i % 13;
        post->likeCount = i % 29;
        post->content = sentence;
        switch (i % 5) {
        case 1:
            // The back end's sample photos, their thumbnails already in the loader's memory.
            for (int p = 0; p < 9; ++p)
                post->attachments.append(pictures.arg(kFirstSamplePicture + p));
            break;
        case 2:
            post->content += QStringLiteral(" @韩梅梅 @李雷 一起来看看吧");
            post->receivers = {Receiver::make(10002, QStringLiteral("韩梅梅")), Receiver::make(10001, QStringLiteral("李雷"))};
            break;
        case 3:
            post->questionId = qint64(500 + i);
            post->questionContent = QStringLiteral("如何在三个月内快速熟悉公司的业务流程？");
            post->questionAnswerCount = i % 7;
            break;
        case 4:
            post->content = sentence.repeated(8);
            break;
        default:
            break;
        }
        posts.append(post);
    }
    return posts;
}

// The timeline's rows over a list of posts, as the preview screen shows them.
class BlogListScreen : public ViewController, public TableViewDataSource, public TableViewDelegate
{
public:
    QList<BlogModel::Ptr> posts;

    TableView *table() const { return m_table; }

    int numberOfRows(TableView *, int) override { return int(posts.size()); }
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override
    {
        auto *cell = static_cast<ColleagueBlogCell *>(tableView->dequeueReusableCell(QStringLiteral("ColleagueBlogCell"), indexPath));
        cell->setCellModel(BlogCellModel::initWithBlog(*posts.at(indexPath.row), true));
        return cell;
    }
    std::optional<double> heightForRow(TableView *, const IndexPath &indexPath) override
    {
        return double(m_prototype->heightForData(*BlogCellModel::initWithBlog(*posts.at(indexPath.row), true)));
    }
    ~BlogListScreen() override { delete m_prototype; }

protected:
    void loadView() override
    {
        m_table = new TableView(QRectF(0, 0, BaseBlogCell::sceneWidth, 600));
        m_table->setSeparatorStyle(TableView::SeparatorStyle::None);
        m_table->setEstimatedRowHeight(BlogRowsPreviewController::estimatedRowHeight);
        m_table->registerNib(TableView::nibOfClass<ColleagueBlogCell>(), QStringLiteral("ColleagueBlogCell"));
        m_prototype = static_cast<ColleagueBlogCell *>(TableView::nibOfClass<ColleagueBlogCell>()());
        m_table->setDataSource(this);
        m_table->setDelegate(this);
        setView(m_table);
    }

private:
    TableView *m_table = nullptr;
    ColleagueBlogCell *m_prototype = nullptr;
};

struct BlogStage
{
    Window *window = new Window;
    BlogListScreen *screen = new BlogListScreen;
    QList<BlogModel::Ptr> posts = samplePosts();

    BlogStage() { window->makeKeyAndVisible(); }
    ~BlogStage()
    {
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TableView *table() { return screen->table(); }
    void show()
    {
        ViewController::setRootViewController(window, screen);
        screen->posts = posts;
        table()->reloadData();
        window->layoutIfNeeded();
    }
};

// A post's detail screen holding 500 comments, each a reply with mentions.
struct DetailStage
{
    Window *window = new Window;
    BlogDetailController *screen = BlogDetailController::loadFromSB();

    DetailStage()
    {
        // No service runs here: the detail's own requests fail, and their message boxes
        // would be drawn in the measured frames.
        VXProgressHUD::hudDisable();
        window->makeKeyAndVisible();
        auto post = BlogModel::create();
        post->blogId = 1;
        post->authorId = 10002;
        post->authorName = QStringLiteral("韩梅梅");
        post->relaseTime = QStringLiteral("2026-12-01 08:00:00");
        post->content = QStringLiteral("今天的团队分享会很精彩，学到了很多沟通技巧。");
        constexpr int comments = 500;
        post->commentCount = comments;
        for (int i = 0; i < comments; ++i) {
            auto comment = std::make_shared<CommentModel>();
            comment->commentId = comments - i;
            comment->blogId = 1;
            comment->commentAuthorId = 10003 + i % 4;
            comment->commentAuthorName = QStringLiteral("同事%1").arg(i % 23);
            comment->comment_author_department = QStringLiteral("研发部");
            comment->commentTime = QStringLiteral("2026-12-01 09:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
            comment->replyCommentId = qint64(comments - i + 1);
            comment->replyCommentAuthorName = QStringLiteral("李雷");
            comment->content = QStringLiteral("@韩梅梅 @王芳 说得好，第%1条评论。").arg(i + 1).repeated(1 + i % 3);
            comment->receivers = {Receiver::make(10002, QStringLiteral("韩梅梅")), Receiver::make(20001, QStringLiteral("王芳"))};
            post->comments.append(comment);
        }
        screen->setColleagueBlogItem(post);
    }
    ~DetailStage()
    {
        VXProgressHUD::hudEnable();
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TableView *table() { return screen->tableview(); }
    void show()
    {
        ViewController::setRootViewController(window, new NavigationController(screen));
        window->layoutIfNeeded();
    }
};

// Each side takes turns with its peer: the post rows with the generic rows, the detail's
// comments with the post rows.
void PostRowsFirstLayout(benchmark::State &state)
{
    if (!thumbnailsInMemory())
        state.SkipWithError("the pictures did not load");
    else
        timeFirstLayoutsTakingTurns<BlogStage, Stage>(state, state.range(0) != 0);
}
void PostRowsPerScrolledScreenful(benchmark::State &state)
{
    if (!thumbnailsInMemory())
        state.SkipWithError("the pictures did not load");
    else
        timeScrolledScreenfulsTakingTurns<BlogStage, Stage>(state, state.range(0) != 0);
}
void DetailCommentsPerScrolledScreenful(benchmark::State &state)
{
    if (!thumbnailsInMemory())
        state.SkipWithError("the pictures did not load");
    else
        timeScrolledScreenfulsTakingTurns<DetailStage, BlogStage>(state, state.range(0) != 0);
}

} // namespace

// Argument 0: the layout passes alone; 1: with the event loop's turn after them.
BENCHMARK(PostRowsFirstLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(PostRowsPerScrolledScreenful)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(DetailCommentsPerScrolledScreenful)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// Where this benchmark stands: ours against the peer, and the goal.
BENCH_TURNS_RATIO("first layout", "PostRowsFirstLayout/0", 2.0);
BENCH_TURNS_RATIO("first layout and its frame", "PostRowsFirstLayout/1", 2.0);
BENCH_TURNS_RATIO("per screenful scrolled", "PostRowsPerScrolledScreenful/0", 2.0);
BENCH_TURNS_RATIO("per screenful and its frame", "PostRowsPerScrolledScreenful/1", 2.0);
BENCH_TURNS_RATIO("detail comments per screenful", "DetailCommentsPerScrolledScreenful/1", 1.5);

int main(int argc, char **argv)
{
    return BenchMain::runOffscreen<QApplication>(argc, argv);
}
