#include "app/PlaceholderScreens.h"
#include "core/hooks/PlaceholderRows.h"
#include "report/screens/BookRecommendListControllerViewController.h"
#include "toolkit/container/KvTabBarController.h"
#include "training/screens/CourseCenterController.h"
#include "training/screens/MoreTrainingViewController.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QList<PlaceholderRow> rowsTitled(PlaceholderRows::Tab tab, const QString &title)
{
    QList<PlaceholderRow> found;
    for (const PlaceholderRow &row : PlaceholderRows::rows(tab))
        if (row.title == title)
            found.append(row);
    return found;
}

} // namespace

// Until the home tab opens it, the home list's open-class row opens the course container: the
// electives centre, then the classes open for sign-up, with the tab bar hidden. The centre
// opens the open-course lists that had rows of their own. The personal tab's list has the book
// shelf until the discovery hub exists.
TEST(ElectivesRows, TheCourseContainerAndTheBookShelfHaveTheirRows)
{
    installPlaceholderRows();
    const QList<PlaceholderRow> courses = rowsTitled(PlaceholderRows::Tab::Home, QStringLiteral("选修课"));
    ASSERT_EQ(courses.size(), 1);
    const std::unique_ptr<ViewController> container(courses.first().open());
    auto *tabs = qobject_cast<KvTabBarController *>(container.get());
    ASSERT_TRUE(tabs);
    EXPECT_TRUE(tabs->hidesBottomBarWhenPushed());
    ASSERT_EQ(tabs->viewControllers().size(), 2);
    EXPECT_TRUE(qobject_cast<CourseCenterController *>(tabs->viewControllers().at(0)));
    EXPECT_TRUE(qobject_cast<MoreTrainingViewController *>(tabs->viewControllers().at(1)));

    for (const char *gone : {"报名中的培训班", "最新上架", "全部课程", "最新课程", "最热课程"})
        EXPECT_TRUE(rowsTitled(PlaceholderRows::Tab::Home, QString::fromUtf8(gone)).isEmpty()) << gone;

    const QList<PlaceholderRow> books = rowsTitled(PlaceholderRows::Tab::Home, QStringLiteral("好书推荐"));
    ASSERT_EQ(books.size(), 1);
    const std::unique_ptr<ViewController> shelf(books.first().open());
    EXPECT_TRUE(qobject_cast<BookRecommendListControllerViewController *>(shelf.get()));
    EXPECT_TRUE(shelf->hidesBottomBarWhenPushed());
}
