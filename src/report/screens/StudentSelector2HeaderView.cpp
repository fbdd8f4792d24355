/*
 * Builds the section header by hand: a white 60-point strip with the caption, the department name
 * and the select button, then a row of four column titles. A tap on the button runs
 * selectDepartment, which passes the request to the delegate together with this view. The view
 * chooses no department itself, and it leaves the name label empty for its owner to fill through
 * lblDepartmentName.
 */
#include "report/screens/StudentSelector2HeaderView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

StudentSelector2HeaderView::StudentSelector2HeaderView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(QColor(235, 235, 241));
    const double width = frame.width();
    auto *top = new View(QRectF(0, 0, width, 60));
    top->setBackgroundColor(Qt::white);
    top->setAutoresizingMask(View::FlexibleWidth);
    auto *caption = new Label(QRectF(15, 0, 70, 60));
    caption->setText(QStringLiteral("当前单位"));
    caption->setFont(Font::systemFont(14));
    caption->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    // The 195 taken off is the 85 to the left of the name plus 110 for the button side. At a width
    // of 375 the name is 180 wide and ends at 265, 10 short of the button at 275.
    m_lblDepartmentName = new Label(QRectF(85, 0, width - 195, 60));
    m_lblDepartmentName->setFont(Font::boldSystemFont(16));
    m_lblDepartmentName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblDepartmentName->setAutoresizingMask(View::FlexibleWidth);
    m_btnSelect = new Button(QRectF(width - 100, 14, 85, 32));
    m_btnSelect->setTitle(QStringLiteral("选择单位"));
    m_btnSelect->setAccessibilityLabel(QStringLiteral("选择单位"));
    m_btnSelect->setTitleColor(Qt::white);
    m_btnSelect->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_btnSelect->setCornerRadius(4);
    m_btnSelect->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btnSelect->addTarget(this, Control::TouchUpInside, [this](Control *) { selectDepartment(); });
    top->addSubview(caption);
    top->addSubview(m_lblDepartmentName);
    top->addSubview(m_btnSelect);
    addSubview(top);

    struct Column { double x; double w; const char *title; };
    // Each column starts where the one before it ends, and the last ends at 360. These positions
    // are fixed: unlike the strip above, the titles get no autoresizing mask.
    const Column columns[] = {{15, 110, "姓名"}, {125, 110, "岗位"}, {235, 60, "应学"}, {295, 65, "已学"}};
    for (const Column &column : columns) {
        auto *label = new Label(QRectF(column.x, 68, column.w, 30));
        label->setText(QString::fromUtf8(column.title));
        label->setFont(Font::systemFont(13));
        label->setTextColor(AppColor::colorWithHexString(QStringLiteral("#666666")));
        addSubview(label);
    }
}

StudentSelector2HeaderView::~StudentSelector2HeaderView() = default;

void StudentSelector2HeaderView::selectDepartment()
{
    if (StudentSelector2HeaderViewDelegate *target = delegate())
        target->selectDeptInHeaderView(this);
}
