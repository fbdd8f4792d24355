/*
 * Checks the table rows of the Q&A pages without a server: a cell is made by madeRow, a model
 * filled in by hand is wrapped in the cell's row object, and rowHeightWithObj takes that object.
 * That call fills the labels, lays them out and returns the height, so texts and frames are read
 * after it. Within a test the cell is reused from case to case, so a value left over from the row
 * before shows up as a failure. Frames are checked against neighbouring views and the limits the
 * cell classes declare, not against screen positions.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/FollowQuestionCellObject.h"
#include "qa/screens/FollowQuestionListCell.h"
#include "qa/screens/MessageCellObject.h"
#include "qa/screens/MessageCommonCell.h"
#include "qa/screens/MessageReplyCell.h"
#include "qa/screens/MyAnswerReplyCellObject.h"
#include "qa/screens/MyQuestionCell.h"
#include "qa/screens/MyQuestionCellObject.h"
#include "qa/screens/QAMessageCell.h"
#include "qa/screens/TrackCellObject.h"
#include "toolkit/view/ViewMetrics.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The part between the # marks is the topic. The first test ends on a kind that quotes this
// question, which is why the content label still has a link to find after its loop.
const QString rowQuestion = QStringLiteral("#职场沟通# 周会总是超时怎么办？");
const QString rowAnswer = QStringLiteral("先定议程，再定时长。");
// Taller than the height limits of the labels it is put in, so that these tests reach the cut.
const QString rowFiveLines = QStringLiteral("第一行\n第二行\n第三行\n第四行\n第五行");

// A row as a table makes it: built, then woken so that it keeps its layout's frames.
template<class Cell>
std::unique_ptr<Cell> madeRow()
{
    auto *cell = new Cell;
    TableView::awakeTree(cell);
    // No table takes the row over here, so the caller owns it.
    return std::unique_ptr<Cell>(cell);
}

// Sets both the question and the answer, with different texts, so that a row quoting the wrong one
// fails the comparison.
PersonalMessageModel::Ptr rowMessage(quint64 kind, qint64 people, const QString &name = QStringLiteral("张伟"))
{
    auto message = std::make_shared<PersonalMessageModel>();
    message->type = kind;
    message->account_num = people;
    message->staff_name = name;
    message->staff_org = QStringLiteral("客户端组");
    message->question_content = rowQuestion;
    message->answer_content = rowAnswer;
    return message;
}

} // namespace

TEST(QAMessageRows, MessageTextsByKindSingleAndGrouped)
{
    // The wording has a single and a grouped form; the grouped one begins with 等人 because it is
    // read after the name and its dots. Kind 2 alone quotes the answer. Kinds 5 and 0 have no
    // wording: the action stays empty, yet the question is still quoted.
    const struct
    {
        quint64 kind;
        qint64 people;
        const char *action;
        bool quotesAnswer;
        bool usersControl;
    } cases[] = {
        {1, 1, "回答了该问题", false, false},     {1, 3, "等人回答了该问题", false, true},
        {2, 1, "赞了你的答案", true, true},       {2, 5, "等人赞了你的答案", true, true},
        {3, 0, "评论了你的答案", false, false},   {3, 2, "等人评论了你的答案", false, true},
        {4, 1, "邀请你回答问题", false, false},   {4, 2, "等人邀请你回答问题", false, true},
        {5, 1, "", false, false},                 {0, 4, "", false, true},
    };
    auto cell = madeRow<QAMessageCell>();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", people " << c.people);
        MessageCellObject row(rowMessage(c.kind, c.people));
        const double height = cell->rowHeightWithObj(&row);
        // Grouping starts at two people, so 0 counts as single: kind 3 with 0 people reads 张伟,
        // with 2 people 张伟... before the action.
        const bool grouped = c.people >= 2;
        EXPECT_EQ(cell->btnUserName()->title(), grouped ? QStringLiteral("张伟...") : QStringLiteral("张伟"));
        EXPECT_EQ(cell->lblUesrDes()->text(), QString::fromUtf8(c.action));
        EXPECT_EQ(cell->lblContent()->text(), c.quotesAnswer ? rowAnswer : rowQuestion);
        // The control for the people is enabled on grouped rows, and for kind 2 with a single
        // person as well.
        EXPECT_EQ(cell->btnUsersInfo()->isEnabled(), c.usersControl);
        EXPECT_EQ(cell->lblDepName()->text(), QStringLiteral("客户端组"));
        // The action starts 5 after the name, so it has to move whenever the dots make the name
        // wider or a reused row makes it narrower.
        EXPECT_DOUBLE_EQ(ViewMetrics::left(cell->lblUesrDes()), ViewMetrics::right(cell->btnUserName()) + 5);
        EXPECT_FALSE(cell->vBottomLine()->isHidden());
        EXPECT_DOUBLE_EQ(height, ViewMetrics::bottom(cell->vBottomLine()));
    }
    // The quote's topic is a link.
    EXPECT_FALSE(cell->lblContent()->links().isEmpty());
}

// A screen reader reads each message's picture as the person's it is, also in a row reused
// for someone else's message.
TEST(QAMessageRows, TheAvatarIsNamedAfterItsPerson)
{
    auto cell = madeRow<QAMessageCell>();
    for (const QString &person : {QStringLiteral("张伟"), QStringLiteral("陈静")}) {
        MessageCellObject row(rowMessage(1, 1, person));
        // Called for its filling of the cell; the height is not needed. In the second pass a name
        // given just once would still read 张伟的头像 on the row of 陈静.
        cell->rowHeightWithObj(&row);
        QAccessibleInterface *avatar = QAccessible::queryAccessibleInterface(cell->btnUserHead());
        // Stops the test here, as the next lines go through the pointer.
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->text(QAccessible::Name), person + QStringLiteral("的头像"));
        EXPECT_EQ(avatar->role(), QAccessible::Button);
    }
}

TEST(QAMessageRows, LongTextsAreCutToTheirRoom)
{
    auto cell = madeRow<QAMessageCell>();
    // Two characters repeated 20 times give a name of 40, far wider than the row; three people add
    // the grouped wording that must stay readable beside it.
    auto message = rowMessage(1, 3, QStringLiteral("欧阳").repeated(20));
    message->question_content = rowFiveLines;
    MessageCellObject row(message);
    const double height = cell->rowHeightWithObj(&row);
    // The name takes the room the action text leaves; the text then follows the cut name.
    EXPECT_DOUBLE_EQ(ViewMetrics::right(cell->lblUesrDes()), ViewMetrics::width(cell->vContent()) - 5);
    EXPECT_DOUBLE_EQ(ViewMetrics::left(cell->lblUesrDes()), ViewMetrics::right(cell->btnUserName()) + 5);
    // Equality with the limit, rather than staying below it, shows that the five lines were cut
    // and not merely fitted.
    EXPECT_DOUBLE_EQ(ViewMetrics::height(cell->lblContent()), QAMessageCell::quoteMaxHeight);
    EXPECT_DOUBLE_EQ(ViewMetrics::height(cell->vContent()), ViewMetrics::bottom(cell->lblContent()) + 13);
    // The last row hides its band and keeps its height.
    cell->hideButtonLineView(true);
    EXPECT_TRUE(cell->vBottomLine()->isHidden());
    // Measured again with the band hidden: the layout has to count the band's height whether it is
    // shown or not.
    EXPECT_DOUBLE_EQ(cell->rowHeightWithObj(&row), height);

    auto track = std::make_shared<PersonalTrackModel>();
    track->type = PersonalTrackModel::Followed;
    track->staff_name = QStringLiteral("欧阳").repeated(20);
    track->question_content = rowFiveLines;
    auto footprint = madeRow<MessageCommonCell>();
    TrackCellObject followed(track);
    footprint->rowHeightWithObj(&followed);
    EXPECT_EQ(footprint->countLabel()->text(), QStringLiteral("关注了该问题"));
    // The label keeps the whole text; the cut is made by its height alone, checked below.
    EXPECT_EQ(footprint->contentLabel()->text(), rowFiveLines);
    EXPECT_DOUBLE_EQ(ViewMetrics::width(footprint->nameLabel()), MessageCommonCell::nameMaxWidth);
    EXPECT_DOUBLE_EQ(ViewMetrics::left(footprint->countLabel()), ViewMetrics::right(footprint->nameLabel()) + 5);
    EXPECT_DOUBLE_EQ(ViewMetrics::height(footprint->contentLabel()), MessageCommonCell::quoteMaxHeight);
    EXPECT_TRUE(footprint->timeLabel()->isHidden());
}

TEST(QAMessageRows, FootprintsByType)
{
    // Type 2 quotes the answer, types 1 and 6 the question. Type 0 leaves both action and quote
    // empty, unlike a message row of kind 0, which still quotes the question.
    const struct
    {
        quint64 type;
        const char *action;
        bool quotesAnswer;
    } cases[] = {{1, "回答了该问题", false}, {2, "赞同了该答案", true}, {6, "关注了该问题", false}, {0, "", false}};
    auto cell = madeRow<MessageCommonCell>();
    for (const auto &c : cases) {
        auto track = std::make_shared<PersonalTrackModel>();
        track->type = c.type;
        track->staff_name = QStringLiteral("刘洋");
        track->question_content = rowQuestion;
        track->answer_content = rowAnswer;
        TrackCellObject row(track);
        const double height = cell->rowHeightWithObj(&row);
        EXPECT_EQ(cell->countLabel()->text(), QString::fromUtf8(c.action)) << c.type;
        // A kind this client does not know quotes nothing.
        EXPECT_EQ(cell->contentLabel()->text(), c.type == 0 ? QString() : c.quotesAnswer ? rowAnswer : rowQuestion) << c.type;
        // The row ends 5 below the quote's box, so its height follows the quote.
        EXPECT_DOUBLE_EQ(height, ViewMetrics::bottom(cell->vQuestion()) + 5) << c.type;
    }
}

TEST(QAMessageRows, AnswerRowShowsPraisesAndCutsItsTexts)
{
    auto cell = madeRow<MessageReplyCell>();
    // Counts below a thousand are written out, and 1500 becomes 1500 / 1000 = 1.5K.
    const struct
    {
        qint64 likes;
        const char *title;
    } praises[] = {{0, "0"}, {999, "999"}, {1500, "1.5K"}};
    for (const auto &p : praises) {
        auto answer = std::make_shared<PersonalAnswerModel>();
        answer->staff_name = QStringLiteral("李雷");
        answer->like_cnt = p.likes;
        // No line break joins the two halves, so the fifth line runs into the next first one: 5 +
        // 5 - 1 = 9 lines, enough to pass the answer's limit.
        answer->answer_content = rowFiveLines + rowFiveLines;
        answer->question_content = rowFiveLines;
        MyAnswerReplyCellObject row(answer);
        const double height = cell->rowHeightWithObj(&row);
        EXPECT_EQ(cell->praiseButton()->title(), QString::fromUtf8(p.title));
        EXPECT_FALSE(cell->praiseButton()->isHidden());
        EXPECT_TRUE(cell->timeLabel()->isHidden());
        // The right edge stays put for each title, so 1.5K takes its extra width on the left, from
        // the room of the name and the action.
        EXPECT_DOUBLE_EQ(ViewMetrics::right(cell->praiseButton()), MessageReplyCell::praiseRight);
        EXPECT_EQ(cell->countLabel()->text(), QStringLiteral("回答了该问题"));
        EXPECT_DOUBLE_EQ(ViewMetrics::height(cell->replyContentLabel()), MessageReplyCell::answerMaxHeight);
        EXPECT_DOUBLE_EQ(ViewMetrics::height(cell->contentLabel()), MessageReplyCell::questionMaxHeight);
        EXPECT_DOUBLE_EQ(ViewMetrics::top(cell->vQuestion()), ViewMetrics::bottom(cell->vAnswer()));
        EXPECT_DOUBLE_EQ(height, ViewMetrics::bottom(cell->vBottomLine()));
    }
    // A long name gives way to the praises.
    auto answer = std::make_shared<PersonalAnswerModel>();
    answer->staff_name = QStringLiteral("欧阳").repeated(20);
    answer->like_cnt = 12;
    MyAnswerReplyCellObject row(answer);
    cell->rowHeightWithObj(&row);
    // The room is given out from the right: the praises keep their place, the action ends where
    // they begin, and the name is cut to end 5 before the action.
    EXPECT_DOUBLE_EQ(ViewMetrics::right(cell->countLabel()), ViewMetrics::left(cell->praiseButton()));
    EXPECT_DOUBLE_EQ(ViewMetrics::right(cell->nameLabel()) + 5, ViewMetrics::left(cell->countLabel()));
}

TEST(QAMessageRows, QuestionAndFollowRowsShowTheirCounts)
{
    auto questionCell = madeRow<MyQuestionCell>();
    const struct
    {
        qint64 views;
        const char *title;
    } counts[] = {{999, "999"}, {1500, "1.5K"}};
    for (const auto &c : counts) {
        auto question = std::make_shared<PersonalQuestionModel>();
        question->question_content = rowFiveLines;
        question->view_cnt = c.views;
        question->answer_cnt = 3;
        MyQuestionCellObject row(question);
        questionCell->rowHeightWithObj(&row);
        EXPECT_EQ(questionCell->btnView()->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(questionCell->btnAnswer()->title(), QStringLiteral("3"));
        EXPECT_DOUBLE_EQ(ViewMetrics::height(questionCell->lblQuestion()), MyQuestionCell::questionMaxHeight);
        EXPECT_DOUBLE_EQ(ViewMetrics::left(questionCell->btnAnswer()), ViewMetrics::right(questionCell->vLine()) + 5);
    }

    auto followCell = madeRow<FollowQuestionListCell>();
    auto followed = std::make_shared<FollowQuestionModel>();
    followed->content = rowFiveLines;
    followed->follow_cnt = 1500;
    followed->answer_cnt = 3;
    FollowQuestionCellObject row(followed);
    const double height = followCell->rowHeightWithObj(&row);
    // The follow count is written out in full: 1500 stays 1500 here, whereas the view count above
    // becomes 1.5K.
    EXPECT_EQ(followCell->lblCount()->text(), QStringLiteral("1500人关注    3个回答"));
    EXPECT_DOUBLE_EQ(ViewMetrics::height(followCell->lblContent()), FollowQuestionListCell::contentMaxHeight);
    EXPECT_DOUBLE_EQ(ViewMetrics::top(followCell->lblCount()), ViewMetrics::bottom(followCell->lblContent()) + 8);
    EXPECT_DOUBLE_EQ(height, ViewMetrics::bottom(followCell->vBottomLine()));
}
