#include "blog/screens/DepartmentCell.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

#include <QTransform>

namespace {

// A closed department's arrow points right: a quarter turn anticlockwise from pointing down.
QTransform arrowTransform(bool opened)
{
    return opened ? QTransform() : QTransform().rotate(-90);
}

} // namespace

DepartmentCell::DepartmentCell(CellStyle style, const QString &reuseIdentifier)
    : IndentBaseCell(style, reuseIdentifier)
{
    auto *root = new View(QRectF(0, 0, 375, rowHeight()));
    root->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_vIndicator = new ImageView(QRectF(12, 11, 14, 14));
    m_vIndicator->setImage(Image::named(QStringLiteral("address_arrow_down")));
    m_lblDepartmentName = new Label(QRectF(34, 0, 260, rowHeight()));
    m_lblDepartmentName->setFont(Font::systemFont(15));
    m_lblDepartmentName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_btnView = new Button(QRectF(300, 4, 64, 28));
    m_btnView->setTitle(QStringLiteral("查看"));
    m_btnView->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_btnView->setAccessibilityLabel(QStringLiteral("查看"));
    m_btnView->setHidden(true);
    m_btnView->addTarget(this, Control::TouchUpInside, [this](Control *) { viewStaff(); });
    root->addSubview(m_vIndicator);
    root->addSubview(m_lblDepartmentName);
    root->addSubview(m_btnView);
    contentView()->addSubview(root);
    setRootView(root);
    setSelectionStyle(SelectionStyle::None);
    setArrowAtOnce();
}

DepartmentCell::~DepartmentCell() = default;

void DepartmentCell::setShowView(bool show)
{
    m_showView = show;
    m_btnView->setHidden(!show);
}

void DepartmentCell::showDepartment(const std::shared_ptr<DepartmentObj> &department)
{
    m_lblDepartmentName->setText(department->name());
    setAccessibilityLabel(department->name());
    department->setDelegate(this);
    didChangeExpendInDepartmentObj(department.get());
}

void DepartmentCell::didChangeExpendInDepartmentObj(DepartmentObj *department)
{
    if (!department)
        return;
    m_expended = department->expended();
    const QTransform target = arrowTransform(m_expended);
    ImageView *arrow = m_vIndicator;
    Animator::animate(arrowDuration, [arrow, target] { arrow->setTransform(target); });
}

void DepartmentCell::viewStaff()
{
    if (DepartmentCellDelegate *target = delegate())
        target->departmentCell(this, m_data);
}

void DepartmentCell::prepareForReuse()
{
    IndentBaseCell::prepareForReuse();
    setArrowAtOnce();
}

void DepartmentCell::setArrowAtOnce()
{
    m_vIndicator->setTransform(arrowTransform(m_expended));
}
