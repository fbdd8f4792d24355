/*
 * Builds a picture button with a small dot over its upper right corner. The constructor creates
 * both views with the dot hidden, and awakeFromNib connects the button to the tap block, so taps
 * are passed on only after that call.
 */
#include "training/screens/NewMsgBtn.h"

#include "platform/ui/Button.h"
#include "platform/ui/Xib.h"
#include "toolkit/view/ViewRoundCorner.h"

namespace {

// The constant exists for its initialiser, which registers both layout names during static
// initialisation. The two layouts differ only in the accessibility label.
const bool kNewMsgBtnXibsRegistered = [] {
    Xib::registerFactory(QStringLiteral("NewMsgBtn"), [] { return new NewMsgBtn(QStringLiteral("消息")); });
    Xib::registerFactory(QStringLiteral("NewDailyBtn"), [] { return new NewMsgBtn(QStringLiteral("每日任务")); });
    return true;
}();

constexpr double kNewMsgBtnBadgeSide = 8;

} // namespace

NewMsgBtn::NewMsgBtn(const QString &name)
    : View(QRectF(0, 0, side, side))
{
    m_btnAction = new Button(QRectF(0, 0, side, side));
    m_btnAction->setAccessibilityLabel(name);
    // With a side of 32 the dot starts at x = 32 - 8 - 1 = 23, which leaves 1 free at the right.
    m_vBadge = new View(QRectF(side - kNewMsgBtnBadgeSide - 1, 2, kNewMsgBtnBadgeSide, kNewMsgBtnBadgeSide));
    m_vBadge->setBackgroundColor(QColor(235, 59, 59));
    // Lets taps on the dot reach the button beneath it.
    m_vBadge->setUserInteractionEnabled(false);
    m_vBadge->setHidden(true);
    addSubview(m_btnAction);
    addSubview(m_vBadge);
}

NewMsgBtn::~NewMsgBtn() = default;

void NewMsgBtn::awakeFromNib()
{
    View::awakeFromNib();
    setBackgroundColor(Qt::transparent);
    ViewRoundCorner::enableRoundCornerBorderColor(m_vBadge, Qt::transparent, 0.1);
    m_btnAction->addTarget(this, Control::TouchUpInside, [this](Control *) {
        if (m_tapBlock) {
            // The copy keeps the closure alive while it runs, even if it calls setTapBlock itself.
            const auto block = m_tapBlock;
            block(this);
        }
    });
}

void NewMsgBtn::setImageForBtn(const Image &image)
{
    m_imageForBtn = image;
    m_btnAction->setImage(image);
}

void NewMsgBtn::showBadge()
{
    m_vBadge->setHidden(false);
}

void NewMsgBtn::hideBadge()
{
    m_vBadge->setHidden(true);
}

bool NewMsgBtn::isBadgeShown() const
{
    return !m_vBadge->isHidden();
}
