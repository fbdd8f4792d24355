/*
 * Checks how the blog rows and their parts measure, lay out and word a post. Most tests build
 * posts in memory, wrap them in cell models and compare the height a prototype cell computes with
 * the frames of a cell laid out at that height. Header, footer and excerpt are also tried alone.
 * The last test takes posts from the test server, waits for their thumbnails and saves a
 * screenshot of each kind of row.
 */
#include "blog/BlogFixture.h"

#include "DevServer.h"
#include "endpoints/BlogServerStore.h"

#include "blog/screens/BlogQuestionView.h"
#include "blog/screens/CellFooter.h"
#include "blog/screens/CellHeader.h"
#include "blog/screens/ColleagueBlogCell.h"
#include "blog/screens/NestBlogCell.h"
#include "blog/screens/SubBlogView.h"
#include "platform/AppScoped.h"
#include "platform/ui/Button.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/MultiImageView.h"

namespace {

// Builds a post without the server. The question fields are set only on request, because the
// presence of a question id is what makes a post a shared question.
BlogModel::Ptr post(const QString &text, int pictures = 0, bool question = false)
{
    auto blog = BlogModel::create();
    blog->blogId = 1;
    blog->authorName = QStringLiteral("韩梅梅");
    blog->department = QStringLiteral("市场部");
    // The time is counted back from now, 7200 seconds, so the header reads "2 小时前" whenever the
    // test runs.
    blog->relaseTime = QDateTime::currentDateTime().addSecs(-3600 * 2).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    blog->content = text;
    for (int i = 0; i < pictures; ++i)
        blog->attachments.append(QStringLiteral("http://127.0.0.1:1/p/%1.jpg").arg(i));
    if (question) {
        blog->questionId = qint64(9);
        blog->questionContent = QStringLiteral("新员工入职培训有哪些必修课程？请有经验的同事分享一下。");
        blog->questionAnswerCount = 3;
    }
    blog->commentCount = 2;
    blog->likeCount = 5;
    return blog;
}

template<class Cell>
std::unique_ptr<Cell> makeCell()
{
    // nibOfClass() returns a factory, and the second pair of parentheses calls it. The new cell
    // belongs to the caller, and the static_cast relies on the factory making exactly this class.
    return std::unique_ptr<Cell>(static_cast<Cell *>(TableView::nibOfClass<Cell>()()));
}

// A cell showing the post at the height it measures for it, laid out.
template<class Cell>
std::unique_ptr<Cell> shown(const BlogModel &blog, const Cell &prototype)
{
    auto cell = makeCell<Cell>();
    const auto model = BlogCellModel::initWithBlog(blog, true);
    // The prototype measures the same model the cell then shows, so a wrong height appears as
    // parts that overlap or stick out.
    cell->setFrame(QRectF(0, 0, BaseBlogCell::sceneWidth, prototype.heightForData(*model)));
    cell->setCellModel(model);
    // Tests read the frames straight away, so layout is forced here and not left to a later event.
    cell->layoutIfNeeded();
    return cell;
}

// The image loader is shared by the whole application, so it is renewed on both sides of each test
// to keep pictures and pending loads apart.
class BlogCells : public ::testing::Test
{
protected:
    void SetUp() override { resetAppScoped<ImageLoader>(); }
    void TearDown() override { resetAppScoped<ImageLoader>(); }
};

} // namespace

TEST_F(BlogCells, HeightsAddPicturesAndQuestionToTheTextAndFixedParts)
{
    const auto prototype = makeCell<ColleagueBlogCell>();
    const QString text = QStringLiteral("今天的团队分享会很精彩，学到了很多沟通技巧。");
    const auto plain = BlogCellModel::initWithBlog(*post(text));
    // The text is measured with the prototype's own label, so the expected height uses the same
    // font and width as the cell.
    const float textHeight = float(LabelSize::sizeWithText(prototype->lblContent(), text).height());
    // Text + 20, the header above it, the footer, the gap under the card, and 10 for no grid.
    EXPECT_FLOAT_EQ(prototype->heightForData(*plain), textHeight + 20 + 60 + 36 + 10 + 10);

    const auto four = BlogCellModel::initWithBlog(*post(text, 4));
    // The grid of four is 175 high and takes the place of the 10 counted for no grid, so the row
    // grows by 165.
    EXPECT_FLOAT_EQ(prototype->heightForData(*four) - prototype->heightForData(*plain), 175 - 10);
    const auto longer = BlogCellModel::initWithBlog(*post(text.repeated(6)));
    EXPECT_GT(prototype->heightForData(*longer), prototype->heightForData(*plain));
    const auto shared = BlogCellModel::initWithBlog(*post(text, 4, true));
    // A shared question has to add more than 52 on top of the picture grid.
    EXPECT_GT(prototype->heightForData(*shared), prototype->heightForData(*four) + 52);
}

TEST_F(BlogCells, GridAndQuestionStackUnderTheTextInsideTheMeasuredHeight)
{
    const auto prototype = makeCell<ColleagueBlogCell>();
    const auto cell = shown(*post(QStringLiteral("四张图片和一个问题"), 4, true), *prototype);
    const QRectF text = cell->lblContent()->frame();
    const QRectF grid = cell->vImageContainer()->frame();
    const QRectF question = cell->vQuestion()->frame();
    EXPECT_FALSE(cell->vImageContainer()->isHidden());
    // The grid begins right where the text ends, with no gap, and shares its left edge.
    EXPECT_EQ(grid, QRectF(text.left(), text.bottom(), 255, 175));
    EXPECT_FALSE(cell->vQuestion()->isHidden());
    EXPECT_EQ(question.top(), grid.bottom());
    EXPECT_EQ(question.left(), text.left());
    // The question is the lowest part of the content, so if it ends above the footer the measured
    // height was sufficient.
    EXPECT_LE(question.bottom(), cell->cellFooter()->frame().top());
    EXPECT_EQ(cell->vQuestion()->lblAnswerCount()->text(), QStringLiteral("共3个答案"));

    const auto plain = shown(*post(QStringLiteral("只有文字")), *prototype);
    EXPECT_TRUE(plain->vImageContainer()->isHidden());
    EXPECT_TRUE(plain->vQuestion()->isHidden());
    EXPECT_LE(plain->lblContent()->frame().bottom(), plain->cellFooter()->frame().top());
}

TEST_F(BlogCells, MentionsAreColouredOnceAndInert)
{
    const auto prototype = makeCell<ColleagueBlogCell>();
    auto blog = post(QStringLiteral("你好 @李雷 ，再说一次 @李雷 "));
    blog->receivers = {Receiver::make(10001, QStringLiteral("李雷")), Receiver::make(10004, QStringLiteral("赵敏"))};
    const auto cell = shown(*blog, *prototype);
    // 李雷 is named twice but only the first place is marked, and 赵敏 is a receiver whom the text
    // never names, so she adds no range.
    ASSERT_EQ(cell->atRanges().size(), 1);
    EXPECT_EQ(cell->atRanges().first().location, 3);
    ASSERT_EQ(cell->lblContent()->links().size(), 1);
    // The characters 你, 好 and the space take places 0 to 2, so the mention starts at 3, and "@李雷"
    // is three long.
    EXPECT_EQ(cell->lblContent()->links().first().range, (TextRange{3, 3}));
    EXPECT_EQ(cell->lblContent()->text(), blog->content);
    // Text that looks like markup stays text.
    blog->content = QStringLiteral("<b>粗体</b> &amp;");
    const auto markup = shown(*blog, *prototype);
    EXPECT_EQ(markup->lblContent()->text(), QStringLiteral("<b>粗体</b> &amp;"));
    EXPECT_TRUE(markup->lblContent()->links().isEmpty());
}

TEST_F(BlogCells, HeaderShowsNameHintTimeAndMoreButtonByRecord)
{
    CellHeader header;
    TableView::awakeTree(&header);
    // This header is created directly and not through makeCell(), so the test wakes it itself and
    // hands it a row model.
    const auto row = CellHeaderModel::initWithBlog(*post(QStringLiteral("x"), 0, true), true);
    row->name = QStringLiteral("一个名字非常非常非常非常长的同事");
    header.setCellHeaderModel(row);
    // The long name is cut at the maximum width, and the hint follows 10 to the right of the
    // name's actual frame.
    EXPECT_EQ(header.lblUserName()->frame().width(), CellHeader::maxNameWidth);
    EXPECT_EQ(header.lblHint()->frame().left(), header.lblUserName()->frame().right() + 10);
    EXPECT_EQ(header.lblHint()->text(), QStringLiteral("分享了一个问题"));
    EXPECT_EQ(header.lblTimestamp()->text(), QStringLiteral("2 小时前"));
    EXPECT_FALSE(header.btnMore()->isHidden());

    header.setHintType(6);
    EXPECT_EQ(header.lblHint()->text(), QStringLiteral("分享了一个问题"));

    CommentModel comment;
    comment.commentAuthorName = QStringLiteral("张伟");
    header.setCellHeaderModel(CellHeaderModel::initWithComment(comment, CellHeaderModel::MentionedYouInComment));
    EXPECT_TRUE(header.btnMore()->isHidden());
    EXPECT_EQ(header.lblHint()->text(), QStringLiteral("在评论中提到了你"));
    // A short name takes only the width it needs, so the maximum is a limit and not a fixed size.
    EXPECT_LT(header.lblUserName()->frame().width(), CellHeader::maxNameWidth);

    int reports = 0;
    header.setReportBlock([&](Button *) { ++reports; });
    header.btnMore()->sendActionsForControlEvents(Control::TouchUpInside);
    // Reuse has to drop the block, or a tap on a recycled header would report the post it showed
    // before. The tap after it therefore leaves the count at one.
    header.prepareForReuse();
    header.btnMore()->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_EQ(reports, 1);
}

TEST_F(BlogCells, FooterReadsCountsInARowAndWordsUnderTheDetail)
{
    CellFooter footer;
    TableView::awakeTree(&footer);
    auto model = CellFooterModel::initWithBlog(*post(QStringLiteral("x")));
    model->isPraise = true;
    footer.setCellFooterModel(model);
    EXPECT_EQ(footer.btnComment()->title(), QStringLiteral("2"));
    EXPECT_EQ(footer.btnPraise()->title(), QStringLiteral("5"));
    EXPECT_TRUE(footer.btnPraise()->isSelected());
    // Count and selected state change together on the existing footer, without a new model being
    // set.
    footer.setPraiseCount(4, false);
    footer.setCommentCount(3);
    EXPECT_EQ(footer.btnPraise()->title(), QStringLiteral("4"));
    EXPECT_FALSE(footer.btnPraise()->isSelected());
    EXPECT_EQ(footer.btnComment()->title(), QStringLiteral("3"));

    CellFooter detail;
    // The detail mode is set before the model arrives. The model still carries its counts, but the
    // buttons show words in their place.
    detail.setInDetail(true);
    detail.setCellFooterModel(model);
    EXPECT_EQ(detail.btnComment()->title(), QStringLiteral("评论"));
    EXPECT_EQ(detail.btnPraise()->title(), QStringLiteral("赞"));
    EXPECT_EQ(detail.btnPraise()->accessibilityLabel(), QStringLiteral("赞"));
}

TEST_F(BlogCells, ExcerptAndNestedRowMeasureWhatTheyDraw)
{
    SubBlogView excerpt;
    TableView::awakeTree(&excerpt);
    CommentModel reply;
    // This comment answers 韩梅梅, whose own comment was an answer to 李雷. The excerpt therefore names
    // 韩梅梅 as the writer and puts "回复@李雷:" before her text.
    reply.replyCommentId = qint64(2);
    reply.replyCommentAuthorName = QStringLiteral("韩梅梅");
    reply.replyCommentContent = QStringLiteral("好主意");
    reply.replyCommentReplyAuthorId = qint64(10001);
    reply.replyCommentReplyAuthorName = QStringLiteral("李雷");
    const auto model = SubBlogViewModel::initWithComment(reply);
    excerpt.setSubBlogViewModel(model);
    excerpt.layoutIfNeeded();
    EXPECT_EQ(excerpt.lblBlogger()->text(), QStringLiteral("@韩梅梅"));
    EXPECT_EQ(excerpt.lblContent()->text(), QStringLiteral("回复@李雷:好主意"));
    EXPECT_TRUE(excerpt.vImageContainer()->isHidden());
    // With no pictures the text is the last part, so the height is its lower edge plus 5.
    EXPECT_FLOAT_EQ(excerpt.heightForData(model.get()),
                    float(excerpt.lblContent()->frame().bottom()) + 5.0f);

    const auto nested = makeCell<NestBlogCell>();
    const auto row = BlogCellModel::initWithBlog(*post(QStringLiteral("转发")));
    const auto cell = shown(*post(QStringLiteral("转发")), *nested);
    // The row must have room for the whole excerpt and the footer of 36 below it.
    EXPECT_GE(cell->frame().height(), cell->subBlogView()->frame().bottom() + 36);
    EXPECT_GT(nested->heightForData(*row), makeCell<ColleagueBlogCell>()->heightForData(*row) - 10);
}

namespace {

class BlogRowPictures : public BlogTest
{
protected:
    void SetUp() override
    {
        BlogTest::SetUp();
        // Starting with an empty cache means the wait below can end only with pictures loaded in
        // this test.
        resetAppScoped<ImageLoader>();
    }
    void TearDown() override
    {
        resetAppScoped<ImageLoader>();
        BlogTest::TearDown();
    }
};

} // namespace

// Rows of the sample timeline with their pictures from the back end, for review.
TEST_F(BlogRowPictures, SavesRowsOfEachKind)
{
    BlogServerStore &blog = blogServer();
    // Takes the first stored post that meets the condition and returns it as the client's own
    // model. If none does, the result is null and the assertion in the loop names the row that
    // lacks a sample.
    const auto find = [&](const std::function<bool(const BlogServerStore::Post &)> &wanted) {
        for (const auto &candidate : blog.posts) {
            if (wanted(candidate))
                return serverPost(candidate.blogId);
        }
        return BlogModel::Ptr();
    };
    const QList<std::pair<QString, BlogModel::Ptr>> rows{
        {QStringLiteral("text_only"), find([](const auto &p) { return p.attachments.isEmpty() && p.receivers.isEmpty() && !p.questionId; })},
        {QStringLiteral("one_picture"), find([](const auto &p) { return p.attachments.size() == 1; })},
        {QStringLiteral("four_pictures"), find([](const auto &p) { return p.attachments.size() == 4; })},
        {QStringLiteral("nine_pictures"), find([](const auto &p) { return p.attachments.size() == 9; })},
        {QStringLiteral("mentions"), find([](const auto &p) { return !p.receivers.isEmpty(); })},
        {QStringLiteral("shared_question"), find([](const auto &p) { return p.questionId.has_value(); })},
    };
    const auto prototype = makeCell<ColleagueBlogCell>();
    for (const auto &[name, blogPost] : rows) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(blogPost);
        const auto cell = shown(*blogPost, *prototype);
        // The cache is searched by thumbnail address, so each picture address goes through the
        // same conversion before it is looked up.
        QList<QUrl> wanted;
        for (const QString &address : blogPost->attachments)
            wanted.append(MultiImageView::thumbnailUrl(address));
        // An author without a photo (赵敏) shows the placeholder.
        if (!blogPost->headerUrl.isEmpty())
            wanted.append(MultiImageView::thumbnailUrl(blogPost->headerUrl));
        // Showing the cell started the loads. The wait ends only when all the wanted thumbnails
        // are cached, since one missing picture would spoil the saved image.
        EXPECT_TRUE(waitUntil([&] {
            for (const QUrl &url : wanted) {
                if (ImageLoader::shared()->cachedImage(url).isNull())
                    return false;
            }
            return true;
        })) << "the pictures never arrived";
        // Lets queued updates run before the cell is drawn into the file.
        QCoreApplication::processEvents();
        EXPECT_TRUE(cell->screenshot().save(UiTest::screenFile(QStringLiteral("blog_row_%1.png").arg(name))));
    }
}
