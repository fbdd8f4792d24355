/*
 * Opens the memory curve page in its host controller and checks the sentence, the number of points
 * and the drawing's height against the task's last_point. The task goes to the host, the host's
 * page redraws, and one script call reads the state back. Loading and redrawing finish some time
 * after the call that starts them, so the tests wait on the page's memory object before they read.
 */
#include "PageFixture.h"
#include "PageSupport.h"

#include "course/data/records/MemoryTaskModel.h"
#include "coursescreens/screens/CourseCurveController.h"
#include "platform/web/WebView.h"

#include <gtest/gtest.h>

using namespace ExamPage;

// The memory curve of a review task, drawn by the page from the point the host hands over and
// read by a screen reader as a sentence.
namespace {

MemoryTaskModel::Ptr taskAt(qint64 point)
{
    auto task = MemoryTaskModel::create();
    task->last_point = point;
    return task;
}

// What the page shows: its sentence, the points drawn, the current one, the drawing's height.
QVariantMap curve(WebView *page)
{
    // The sentence is read with textContent and the whole page with innerText, which leaves out
    // what is not rendered, so the check for raw words sees the text as displayed.
    return runScript(page, QStringLiteral(R"JS(({
      text: document.getElementById('curve-text').textContent,
      points: memory.points,
      current: memory.current,
      height: document.getElementById('curve').getBoundingClientRect().height,
      hidden: document.getElementById('curve').getAttribute('aria-hidden'),
      shown: document.body.innerText,
    }))JS")).toMap();
}

} // namespace

TEST_F(PageTest, MemoryCurveFollowsTheTasksPointAndReadsAsASentence)
{
    auto *host = new CourseCurveController;
    host->setTask(taskAt(3));
    open(host);
    WebView *page = host->webView();
    // The typeof guard comes first because naming memory before the page's script has defined it
    // would throw.
    ASSERT_TRUE(waitForScript(page, QStringLiteral("typeof memory !== 'undefined' && memory.current === 3")));
    QVariantMap shown = curve(page);
    EXPECT_EQ(shown.value(QStringLiteral("text")).toString(),
              QStringLiteral("记忆曲线：已完成初次记忆点、第1个复习点、第2个复习点，当前为第3个复习点"));
    EXPECT_EQ(shown.value(QStringLiteral("points")).toInt(), 6);
    EXPECT_EQ(shown.value(QStringLiteral("height")).toInt(), 182);
    EXPECT_EQ(shown.value(QStringLiteral("hidden")).toString(), QStringLiteral("true")) << "read once, as the sentence";
    for (const QString &raw : {QStringLiteral("number"), QStringLiteral("height"), QStringLiteral("182")})
        EXPECT_FALSE(shown.value(QStringLiteral("shown")).toString().contains(raw)) << raw.toStdString();

    // Each new task refreshes the page in place.
    struct Case
    {
        qint64 point;
        int points;
        QString text;
    };
    // The initial point counts as 0, so point 7 is the eighth and needs 8 points, while the
    // smaller ones keep 6. Point -1 leaves the bare title.
    const QList<Case> cases{
        {0, 6, QStringLiteral("记忆曲线：当前为初次记忆点")},
        {1, 6, QStringLiteral("记忆曲线：已完成初次记忆点，当前为第1个复习点")},
        {7, 8, QStringLiteral("记忆曲线：已完成初次记忆点、第1个复习点、第2个复习点、第3个复习点、第4个复习点、第5个复习点、"
                              "第6个复习点，当前为第7个复习点")},
        {-1, 6, QStringLiteral("记忆曲线")},
    };
    // Counts from zero after the first drawing. Waiting for the exact number keeps a case from
    // reading what the case before it left on the page.
    int refreshes = 0;
    for (const Case &c : cases) {
        host->configWithMemoryModel(taskAt(c.point));
        ++refreshes;
        ASSERT_TRUE(waitForScript(page, QStringLiteral("memory.refreshCount === %1").arg(refreshes))) << c.point;
        shown = curve(page);
        EXPECT_EQ(shown.value(QStringLiteral("text")).toString(), c.text) << c.point;
        EXPECT_EQ(shown.value(QStringLiteral("points")).toInt(), c.points) << c.point;
    }
}

TEST_F(PageTest, MemoryCurveWithoutATaskDrawsNoCurrentPoint)
{
    auto *host = new CourseCurveController;
    open(host);
    WebView *page = host->webView();
    // Here current stays null, so the arrival of params is the sign that the host has been heard.
    ASSERT_TRUE(waitForScript(page, QStringLiteral("typeof memory !== 'undefined' && memory.params !== null")));
    const QVariantMap shown = curve(page);
    EXPECT_EQ(shown.value(QStringLiteral("text")).toString(), QStringLiteral("记忆曲线"));
    EXPECT_TRUE(shown.value(QStringLiteral("current")).isNull());
    EXPECT_EQ(shown.value(QStringLiteral("height")).toInt(), 182);
}
