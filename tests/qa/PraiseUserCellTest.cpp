/*
 * Checks how one praise list row draws its corners and dividing line, and how it fills its labels
 * from different person records. A single cell goes through every step, as a reused table row
 * does, so each call must also undo what the one before it set.
 */
#include "blog/data/StaffModel.h"
#include "mine/data/BlessMePersonModel.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "qa/screens/PraiseUserTableViewCell.h"

#include <QPainterPath>

#include <gtest/gtest.h>

TEST(PraiseUserRow, TheFirstAndLastRowsRoundTheCardAndTheLastHasNoLine)
{
    // Being first decides the corners before being last does: a row that is both rounds only its
    // top, but still hides the line. The square row comes last, so it passes only if the earlier
    // mask is removed.
    const struct
    {
        bool first;
        bool last;
        bool line;
        bool topRounded;
        bool bottomRounded;
    } cases[] = {
        {true, false, true, true, false},
        {true, true, false, true, false},
        {false, true, false, false, true},
        {false, false, true, false, false},
    };
    PraiseUserTableViewCell cell;
    cell.setFrame(QRectF(0, 0, 375, PraiseUserTableViewCell::kRowHeight));
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << c.last);
        cell.configBorderCorner(c.first, c.last);
        // The cell is never shown, so the test asks whether the line was hidden explicitly, not
        // whether it is visible.
        EXPECT_EQ(!cell.vLine()->isHidden(), c.line);
        const std::optional<QPainterPath> mask = cell.vBackground()->maskPath();
        EXPECT_EQ(mask.has_value(), c.topRounded || c.bottomRounded) << "square rows have no mask";
        if (!mask)
            continue;
        // Just inside a corner: cut off by a radius of 2, kept by a square corner.
        const QRectF bounds = cell.vBackground()->bounds();
        // With radius 2 the arc's centre lies 2 in from each edge. A point 0.3 in is about 2.4
        // from that centre, so it is cut off; one 1.5 in is about 0.7 away and stays.
        const double in = 0.3;
        EXPECT_EQ(!mask->contains(QPointF(bounds.left() + in, bounds.top() + in)), c.topRounded);
        EXPECT_EQ(!mask->contains(QPointF(bounds.right() - in, bounds.top() + in)), c.topRounded);
        EXPECT_EQ(!mask->contains(QPointF(bounds.left() + in, bounds.bottom() - in)), c.bottomRounded);
        EXPECT_EQ(!mask->contains(QPointF(bounds.right() - in, bounds.bottom() - in)), c.bottomRounded);
        EXPECT_TRUE(mask->contains(QPointF(bounds.left() + 1.5, bounds.top() + 1.5))) << "a radius of 2, not more";
    }
    // A person's record of any class: the fields of those names.
    auto staff = StaffModel::create();
    staff->staff_name = QStringLiteral("王芳");
    cell.setupCellWithBlessMePersonModel(staff);
    EXPECT_EQ(cell.lblName()->text(), QStringLiteral("王芳"));
    EXPECT_TRUE(cell.lblDept()->text().isEmpty());
    // Half the width as the radius makes a square avatar a circle.
    EXPECT_DOUBLE_EQ(cell.ivAvatar()->cornerRadius(), cell.ivAvatar()->bounds().width() / 2);

    // The birthday wishes' person: its department, and the time and positions left as they were.
    const QRectF nameFrame = cell.lblName()->frame();
    auto wisher = BlessMePersonModel::create();
    wisher->staff_name = QStringLiteral("张伟");
    wisher->dept_name = QStringLiteral("人事部");
    cell.setupCellWithBlessMePersonModel(wisher);
    EXPECT_EQ(cell.lblName()->text(), QStringLiteral("张伟"));
    EXPECT_EQ(cell.lblDept()->text(), QStringLiteral("人事部"));
    EXPECT_EQ(cell.lblName()->frame(), nameFrame);
    EXPECT_TRUE(cell.lblTime()->text().isEmpty());
}
