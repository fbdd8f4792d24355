/*
 * Draws a department row with an arrow that turns with the open state, the name and an optional
 * "查看" button. showDepartment() fills the row and makes the cell the department's delegate; a
 * reported change is copied to m_expended and animated, while construction and reuse set the arrow
 * in one step. A tap on the button goes to the cell's own delegate together with m_data.
 */
#include "blog/screens/DepartmentCell.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

#include <QPainter>
#include <QPointer>

namespace {

// A closed department's arrow points right: a quarter turn anticlockwise from pointing down.
double turnFor(bool opened)
{
    return opened ? 0.0 : -90.0;
}

// The expand arrow, drawn turned by its angle about its centre. A view's transform only moves
// and scales it, so the turn is painted here.
class TurningArrowView final : public ImageView
{
public:
    explicit TurningArrowView(const QRectF &frame)
        : ImageView(frame)
    {
    }

    double angle() const { return m_angle; }
    void setAngle(double degrees)
    {
        // Avoids a repaint when the angle stays the same.
        if (degrees == m_angle)
            return;
        m_angle = degrees;
        setNeedsDisplay();
    }

    void drawRect(QPainter &painter, const QRectF &rect) override
    {
        const QPointF centre = bounds().center();
        painter.save();
        // Moves the origin to the centre, turns, and moves back; without this the arrow would
        // swing about its corner. In the 14 by 14 arrow, -90 degrees takes the bottom middle (7,
        // 14) to (14, 7), so it points right.
        painter.translate(centre);
        painter.rotate(m_angle);
        painter.translate(-centre);
        ImageView::drawRect(painter, rect);
        painter.restore();
    }

private:
    double m_angle = 0;
};

TurningArrowView *turningArrow(ImageView *view)
{
    // The cast holds only because the constructor puts a TurningArrowView into m_vIndicator;
    // another kind of view there would break it.
    return static_cast<TurningArrowView *>(view);
}

} // namespace

DepartmentCell::DepartmentCell(CellStyle style, const QString &reuseIdentifier)
    : IndentBaseCell(style, reuseIdentifier)
{
    auto *root = new View(QRectF(0, 0, 375, rowHeight()));
    root->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_vIndicator = new TurningArrowView(QRectF(12, 11, 14, 14));
    m_vIndicator->setImage(Image::named(QStringLiteral("address_arrow_down")));
    m_lblDepartmentName = new Label(QRectF(34, 0, 260, rowHeight()));
    m_lblDepartmentName->setFont(Font::systemFont(15));
    m_lblDepartmentName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_btnView = new Button(QRectF(300, 4, 64, 28));
    m_btnView->setTitle(QStringLiteral("查看"));
    m_btnView->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_btnView->setAccessibilityLabel(QStringLiteral("查看"));
    // Stays hidden until setShowView(true).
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
    // Called directly so that the arrow takes up the department's present state and not only later
    // changes.
    didChangeExpendInDepartmentObj(department.get());
}

void DepartmentCell::didChangeExpendInDepartmentObj(DepartmentObj *department)
{
    if (!department)
        return;
    m_expended = department->expended();
    TurningArrowView *arrow = turningArrow(m_vIndicator);
    // Stops an earlier turn first, so that two animations never drive the angle together. The new
    // one starts from the angle reached: closing a row caught at -40 turns it from -40 to -90.
    Animator::removeAllAnimations(arrow);
    const QPointer<TurningArrowView> guard(arrow);
    Animator::animateValue(arrow, arrowDuration, arrow->angle(), turnFor(m_expended), [guard](double degrees) {
        // The arrow may be destroyed while the animation still runs.
        if (guard)
            guard->setAngle(degrees);
    });
}

double DepartmentCell::arrowAngle() const
{
    return turningArrow(m_vIndicator)->angle();
}

void DepartmentCell::viewStaff()
{
    if (DepartmentCellDelegate *target = delegate())
        target->departmentCell(this, m_data);
}

void DepartmentCell::prepareForReuse()
{
    IndentBaseCell::prepareForReuse();
    // Ends a turn left over from the former row and puts the arrow at the angle for m_expended, so
    // the reused cell does not go on turning.
    setArrowAtOnce();
}

void DepartmentCell::setArrowAtOnce()
{
    Animator::removeAllAnimations(m_vIndicator);
    turningArrow(m_vIndicator)->setAngle(turnFor(m_expended));
}
