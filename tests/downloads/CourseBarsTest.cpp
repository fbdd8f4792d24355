/*
 * Calls the bars' action methods directly instead of clicking, then reads back label text, button
 * visibility and what the callbacks recorded. The order of calls matters: each check starts from
 * the button state that the call before it left. Both tests end by saving a picture of the bar.
 */
#include "downloads/screens/CourseDownloadBar.h"
#include "downloads/screens/CourseUpdateBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

// The percentage is truncated; pause swaps the buttons even without a delegate, resume waits
// for the owner, and each button reaches only a delegate that answers it.
TEST(CourseBarsTest, DownloadBarShowsProgressAndTellsItsDelegate)
{
    CourseDownloadBar bar;
    // 0.999 tells truncation from rounding: 99.9 must read 99, where rounding would give 100.
    for (const auto &[progress, text] : {std::pair{0.456f, "已下载: 45 %"}, std::pair{1.0f, "已下载: 100 %"},
                                         std::pair{0.999f, "已下载: 99 %"}, std::pair{0.0f, "已下载: 0 %"}}) {
        bar.setDownloadProgress(progress);
        EXPECT_EQ(bar.lblDownloadProgress()->text(), QString::fromUtf8(text)) << progress;
    }
    bar.setIsDownloading(true);
    EXPECT_FALSE(bar.btnPause()->isHidden());
    EXPECT_TRUE(bar.btnResume()->isHidden());
    bar.actionPause();
    EXPECT_TRUE(bar.btnPause()->isHidden());
    EXPECT_FALSE(bar.btnResume()->isHidden());
    // A paused bar still counts as downloading; only the buttons change.
    EXPECT_TRUE(bar.isDownloading());

    QStringList told;
    QObject owner;
    CourseDownloadBar::Delegate delegate;
    // No pause callback is filled in, so the later actionPause must add nothing to the list.
    delegate.courseDownloadBarDidResume = [&](CourseDownloadBar *) { told << QStringLiteral("resume"); };
    delegate.courseDownloadBarDidDelete = [&](CourseDownloadBar *) { told << QStringLiteral("delete"); };
    bar.setDelegate(&owner, delegate);
    bar.actionResume();
    EXPECT_FALSE(bar.btnResume()->isHidden());
    bar.refreshResumeUI();
    bar.actionPause();
    bar.actionDelete();
    EXPECT_EQ(told, (QStringList{"resume", "delete"}));
    bar.setIsDownloading(false);
    EXPECT_TRUE(bar.btnPause()->isHidden());
    bar.setDownloadProgress(0.62f);
    bar.grab().save(UiTest::screenFile(QStringLiteral("course-download-bar")));
}

TEST(CourseBarsTest, UpdateBarRunsItsBlockWhenSet)
{
    CourseUpdateBar bar;
    // Without a block the press does nothing, so the count below comes from the second press
    // alone.
    bar.actionUpdate();
    int updates = 0;
    bar.setUpdateCourseBlock([&] { ++updates; });
    bar.actionUpdate();
    EXPECT_EQ(updates, 1);
    bar.grab().save(UiTest::screenFile(QStringLiteral("course-update-bar")));
}
