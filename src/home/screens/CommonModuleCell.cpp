/*
 * Lays out a tile and runs its edit mode. A long press or tap changes the tile's state and reports
 * it to the delegate, which can then switch the other tiles. The wiggle is a chain of short
 * animations, each started when the one before ends, that feed an angle to the icon view, which
 * repaints itself turned. Leaving edit mode, also on reuse, breaks the chain and sets the icon
 * straight.
 */
#include "home/screens/CommonModuleCell.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongPressGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"

#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>

#include <cmath>

namespace {

// The tile's icon, painted turned by the angle its cell gives.
class WigglingIconView final : public ImageView
{
public:
    explicit WigglingIconView(const QRectF &frame)
        : ImageView(frame)
    {
    }

    void setAngle(double radians)
    {
        m_angle = radians;
        setNeedsDisplay();
    }
    double angle() const { return m_angle; }

    void drawRect(QPainter &painter, const QRectF &rect) override
    {
        if (m_angle == 0) {
            ImageView::drawRect(painter, rect);
            return;
        }
        // The painter turns about its origin, so the origin is moved to the centre and back around
        // the rotation. It takes degrees: 0.08 radians is about 4.6.
        const QPointF centre = bounds().center();
        painter.save();
        painter.translate(centre);
        painter.rotate(qRadiansToDegrees(m_angle));
        painter.translate(-centre);
        ImageView::drawRect(painter, rect);
        painter.restore();
    }

private:
    double m_angle = 0;
};

} // namespace

CommonModuleCell::CommonModuleCell(const QRectF &frame)
    : CollectionViewCell(frame)
{
    // Centred across the tile: at a width of 80 the icon spans 16 to 64.
    m_vModuleIcon = new WigglingIconView(QRectF((frame.width() - 48) / 2, 8, 48, 48));
    m_vModuleIcon->setContentMode(View::ContentMode::ScaleAspectFit);
    m_lblModuleTitle = new Label(QRectF(0, 62, frame.width(), 20));
    m_lblModuleTitle->setTextAlignment(Qt::AlignCenter);
    m_lblModuleTitle->setTextColor(QColor(0x33, 0x33, 0x33));
    m_btnClose = new Button(QRectF(frame.width() - 26, 0, 24, 24));
    m_btnClose->setImage(Image::named(QStringLiteral("app_module_delete")));
    m_btnClose->setAccessibilityLabel(QStringLiteral("删除"));
    m_btnClose->setHidden(true);
    QPointer<CommonModuleCell> self(this);
    m_btnClose->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionDelete();
    });
    for (View *part : QList<View *>{m_vModuleIcon, m_lblModuleTitle, m_btnClose})
        contentView()->addSubview(part);
    // A long press passes through several states; acting on Began alone makes it count once, while
    // the finger is still down.
    addGestureRecognizer(new LongPressGestureRecognizer(this, [self](GestureRecognizer *press) {
        if (self && press->state() == GestureRecognizer::State::Began)
            self->actionLongPress();
    }));
    auto *tap = new TapGestureRecognizer(this, [self](GestureRecognizer *) {
        if (self)
            self->actionTap();
    });
    // The grid still hears the tap and selects the tile.
    tap->setCancelsTouchesInView(false);
    addGestureRecognizer(tap);
}

CommonModuleCell::~CommonModuleCell() = default;

double CommonModuleCell::wiggleAngle() const
{
    return static_cast<WigglingIconView *>(m_vModuleIcon)->angle();
}

void CommonModuleCell::setupUI(bool editing)
{
    m_btnClose->setHidden(!editing);
}

// Can be called again while editing: the running animation is removed first, so that two chains
// never drive the icon together.
void CommonModuleCell::enableEdit()
{
    m_isEditMode = true;
    setupUI(true);
    Animator::removeAllAnimations(this);
    // A random first direction keeps neighbouring tiles from swinging in step.
    const double angle = QRandomGenerator::global()->bounded(2) == 1 ? -kWiggleAngle : kWiggleAngle;
    wiggle(0, angle, kWiggleRepeats);
}

// Animates one leg and starts the next from its completion. With an angle of 0.08 the legs go 0 to
// 0.08, then 0.08 to 0, and just the second lowers the count. 10000 repeats of two 0.1 second legs
// last 2000 seconds.
void CommonModuleCell::wiggle(double from, double to, int remaining)
{
    // Out to the angle and back is one repeat.
    QPointer<CommonModuleCell> self(this);
    Animator::animateValue(
        this, kWiggleDuration, from, to,
        [self](double angle) {
            if (self)
                static_cast<WigglingIconView *>(self->m_vModuleIcon)->setAngle(angle);
        },
        [self, from, to, remaining](bool finished) {
            // An interrupted leg or a tile no longer in edit mode ends the chain here.
            if (!self || !finished || !self->m_isEditMode)
                return;
            // Starting from 0 means this was the outward leg, so the way back comes next with the
            // count unchanged.
            const bool back = from == 0;
            if (back)
                self->wiggle(to, 0, remaining);
            else if (remaining > 1)
                self->wiggle(0, from, remaining - 1);
        },
        Animator::Curve::Linear);
}

void CommonModuleCell::disableEdit()
{
    // Cleared before the animations are removed, so a completion that runs during the removal does
    // not start another leg.
    m_isEditMode = false;
    m_btnClose->setHidden(true);
    Animator::removeAllAnimations(this);
    static_cast<WigglingIconView *>(m_vModuleIcon)->setAngle(0);
}

void CommonModuleCell::changeState(int state)
{
    if (m_delegate)
        m_delegate->moduleCellChangeState(this, state);
}

void CommonModuleCell::actionLongPress()
{
    if (m_isEditMode)
        return;
    // The delegate hears first and may already have enabled this tile along with the others; the
    // call below then merely restarts its wiggle. Without a delegate, that call is what starts the
    // mode.
    changeState(1);
    enableEdit();
}

void CommonModuleCell::actionTap()
{
    if (!m_isEditMode)
        return;
    disableEdit();
    changeState(0);
}

void CommonModuleCell::actionDelete()
{
    if (m_delegate)
        m_delegate->moduleCellDoDelete(this);
}

// A recycled cell must not carry the wiggle or delete button over to another tile; the grid
// enables it again if needed.
void CommonModuleCell::prepareForReuse()
{
    CollectionViewCell::prepareForReuse();
    disableEdit();
}
