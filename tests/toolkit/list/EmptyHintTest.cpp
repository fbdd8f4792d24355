/*
 * Checks the hints a table shows when it has no rows: a text, a picture with text, a caller's
 * view, or a footer for one section. The helpers look at the row counts when called, so the tests
 * change the counts, reload, and then call the helper again to put the hint up or take it down.
 * Background hints also switch the separators off and remember the table's own style meanwhile.
 */
#include "platform/table/TablePrinters.h"

#include "platform/ui/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "toolkit/list/TableViewEmptyHint.h"
#include "toolkit/list/TableViewHelper.h"

#include <gtest/gtest.h>

namespace {

struct Counts : TableViewDataSource
{
    // One entry per section; the default is a single section without rows.
    QList<int> rows{0};
    int numberOfSections(TableView *) override { return int(rows.size()); }
    // value() gives 0 for a section outside the list instead of failing.
    int numberOfRows(TableView *, int section) override { return rows.value(section); }
    TableViewCell *cellForRow(TableView *, const IndexPath &) override { return new TableViewCell; }
};

Image hintPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkGray);
    return Image(image);
}

struct HintFixture : ::testing::Test
{
    ScopedManualClock clock;
    View root{QRectF(0, 0, 375, 667)};
    TableView *table = nullptr;
    Counts data;

    void SetUp() override
    {
        table = new TableView(QRectF(0, 0, 320, 400));
        root.addSubview(table);
        table->setDataSource(&data);
        table->layoutIfNeeded();
    }

    // Leaves any hint as it is; a test has to call a helper afterwards to bring it up to date.
    void load(const QList<int> &rows)
    {
        data.rows = rows;
        table->reloadData();
    }

    // A text hint is itself the background view, while a picture hint puts its label inside a
    // container, so both places are searched. Null when there is no background.
    Label *hintLabel() const
    {
        View *background = table->backgroundView();
        if (auto *label = qobject_cast<Label *>(background))
            return label;
        return background ? background->findChild<Label *>() : nullptr;
    }
};

} // namespace

// An empty message gives the default text. The saved style is read back as a number, 2 for the
// etched line set here, and must survive until rows return.
TEST_F(HintFixture, TextHintStandsInForTheSeparatorsAndTwoEmptyLoadsKeepThem)
{
    table->setSeparatorStyle(TableView::SeparatorStyle::SingleLineEtched);
    TableViewHelper::showIfNoDataWithMsg(table, QString());
    ASSERT_NE(hintLabel(), nullptr);
    EXPECT_EQ(hintLabel()->text(), QStringLiteral("暂无数据"));
    EXPECT_EQ(hintLabel()->frame(), QRectF(0, 0, 320, 400));
    EXPECT_EQ(hintLabel()->textAlignment(), Qt::AlignHCenter);
    EXPECT_EQ(hintLabel()->numberOfLines(), 0);
    EXPECT_EQ(table->separatorStyle(), TableView::SeparatorStyle::None);
    EXPECT_EQ(TableViewHelper::rawSeparatorStyle(table), 2);

    // A second empty load must not save the hint's "none" over the table's own style.
    TableViewHelper::showIfNoDataWithMsg(table, QStringLiteral("没有课程"));
    EXPECT_EQ(hintLabel()->text(), QStringLiteral("没有课程"));
    EXPECT_EQ(TableViewHelper::rawSeparatorStyle(table), 2);

    load({3});
    TableViewHelper::showIfNoDataWithMsg(table, QString());
    // The same call that puts the hint up takes it down once the table has rows.
    EXPECT_EQ(table->backgroundView(), nullptr);
    EXPECT_EQ(table->separatorStyle(), TableView::SeparatorStyle::SingleLineEtched);

    // And the cycle works again afterwards.
    load({0});
    TableViewHelper::showIfNoDataWithImage(table, Image(), QStringLiteral("空"));
    EXPECT_EQ(hintLabel()->text(), QStringLiteral("空"));
    load({1});
    TableViewHelper::showIfNoDataWithImage(table, Image(), QStringLiteral("空"));
    EXPECT_EQ(table->separatorStyle(), TableView::SeparatorStyle::SingleLineEtched);
}

// Sideways the picture is centred too: (320 - 100) / 2 = 110. The text starts at 125 + 80 + 10 =
// 215 and spans the full width.
TEST_F(HintFixture, ImageHintsCentreThePictureAndTheTextTogether)
{
    TableViewHelper::showIfNoDataWithImage(table, hintPicture(100, 80), QString());
    View *container = table->backgroundView();
    ASSERT_NE(container, nullptr);
    auto *image = container->findChild<ImageView *>();
    Label *label = hintLabel();
    ASSERT_NE(image, nullptr);
    // (400 - 80 - 60 - 10) / 2 = 125 from the top, 10 between picture and text.
    EXPECT_EQ(image->frame(), QRectF(110, 125, 100, 80));
    EXPECT_EQ(label->frame(), QRectF(0, 215, 320, 60));
    EXPECT_EQ(label->text(), QStringLiteral("暂无数据"));
    // Compared with a tolerance because a colour stores its alpha as a whole number.
    EXPECT_NEAR(label->textColor().alphaF(), 0.4, 0.01);
    EXPECT_EQ(table->separatorStyle(), TableView::SeparatorStyle::None);

    // The caller's own view, centred.
    load({0});
    auto *own = new View(QRectF(0, 0, 200, 100));
    TableViewHelper::showIfNoDataWithView(table, own);
    // The view keeps its size and only moves: (320 - 200) / 2 = 60 and (400 - 100) / 2 = 150.
    EXPECT_EQ(own->frame(), QRectF(60, 150, 200, 100));
    EXPECT_TRUE(own->isDescendantOfView(table));
    TableViewHelper::resetNoDataHint(table);
    EXPECT_EQ(table->backgroundView(), nullptr);
}

// Section 0 has four rows and section 1 none, so a count over the whole table would show no hint
// here.
TEST_F(HintFixture, FooterHintCountsOnlyTheAskedSection)
{
    load({4, 0});
    table->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    TableViewHelper::showNoDataFooterViewWithImage(table, hintPicture(100, 80), QStringLiteral("这一组没有"), 1);
    View *footer = table->tableFooterView();
    ASSERT_NE(footer, nullptr);
    // The footer follows four rows of 44, at 176. Its height of 170 is 20 above the picture, 80 of
    // picture, 60 of text and 10 below.
    EXPECT_EQ(footer->frame(), QRectF(0, 4 * 44, 320, 170));
    EXPECT_EQ(footer->findChild<ImageView *>()->frame(), QRectF(110, 20, 100, 80));
    EXPECT_EQ(footer->findChild<Label *>()->frame(), QRectF(0, 100, 320, 60));
    // Other sections still show rows, so the footer hint leaves the separators alone.
    EXPECT_EQ(table->separatorStyle(), TableView::SeparatorStyle::SingleLine);

    // Section 0 has rows: the footer goes.
    TableViewHelper::showNoDataFooterViewWithImage(table, hintPicture(100, 80), QString(), 0);
    EXPECT_EQ(table->tableFooterView(), nullptr);

    // The unused footer hint: a picture and an empty text (not the default one).
    load({0});
    TableViewEmptyHint::hintEmptyWithFooter(table);
    ASSERT_NE(table->tableFooterView(), nullptr);
    EXPECT_EQ(table->tableFooterView()->findChild<Label *>()->text(), QString());
}
