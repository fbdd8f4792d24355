#include "blog/data/StaffModel.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "qa/screens/PraiseUserTableViewCell.h"

#include <gtest/gtest.h>

TEST(PraiseUserRow, TheFirstAndLastRowsRoundTheCardAndTheLastHasNoLine)
{
    const struct
    {
        bool first;
        bool last;
        bool line;
        bool masked;
    } cases[] = {
        {true, false, true, true},
        {true, true, false, true},
        {false, true, false, true},
        {false, false, true, false},
    };
    PraiseUserTableViewCell cell;
    cell.setFrame(QRectF(0, 0, 375, PraiseUserTableViewCell::kRowHeight));
    for (const auto &c : cases) {
        cell.configBorderCorner(c.first, c.last);
        EXPECT_EQ(!cell.vLine()->isHidden(), c.line) << c.first << c.last;
        EXPECT_EQ(cell.vBackground()->maskPath().has_value(), c.masked) << c.first << c.last;
    }
    // A person's record of any class: the fields of those names.
    auto staff = StaffModel::create();
    staff->staff_name = QStringLiteral("王芳");
    cell.setupCellWithBlessMePersonModel(staff);
    EXPECT_EQ(cell.lblName()->text(), QStringLiteral("王芳"));
    EXPECT_TRUE(cell.lblDept()->text().isEmpty());
    EXPECT_DOUBLE_EQ(cell.ivAvatar()->cornerRadius(), cell.ivAvatar()->bounds().width() / 2);
}
