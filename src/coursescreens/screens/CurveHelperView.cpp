/*
 * Dims its whole frame and lays a fixed-size white panel of help text over it, all built once in
 * the constructor. Nothing is loaded, and the close button's touch runs actionClose, which takes
 * the layer off its parent and schedules its deletion.
 */
#include "coursescreens/screens/CurveHelperView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

CurveHelperView::CurveHelperView(const QRectF &frame)
    : View(frame)
{
    // The layer stretches with its parent, while the panel keeps its 315 by 330 size and lets only
    // its side margins give. At a width of 375 those margins are 30 each.
    setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    setBackgroundColor(QColor(0, 0, 0, 160));
    auto *panel = new View(QRectF(30, 120, 315, 330));
    panel->setAutoresizingMask(View::FlexibleLeftMargin | View::FlexibleRightMargin);
    panel->setBackgroundColor(Qt::white);
    panel->setCornerRadius(8);
    auto *title = new Label(QRectF(15, 15, 285, 24));
    title->setFont(Font::boldSystemFont(17));
    title->setTextAlignment(Qt::AlignCenter);
    title->setText(QStringLiteral("什么是记忆曲线"));
    auto *body = new Label(QRectF(15, 50, 285, 210));
    body->setFont(Font::systemFont(14));
    body->setNumberOfLines(0);
    body->setText(QStringLiteral("人学过的内容会随时间逐渐遗忘，按合适的间隔复习能记得更牢。\n\n"
                                 "学完课件后，系统会按记忆曲线安排若干复习点：每个复习点开放后，请在失效前回来学习一遍课件；"
                                 "错过复习点挑战即失败，需要重新开始。\n\n完成全部复习点即可通过挑战。"));
    m_btnClose = new Button(QRectF(15, 275, 285, 40));
    m_btnClose->setTitle(QStringLiteral("知道了"));
    m_btnClose->setTitleColor(QColor(54, 162, 108));
    m_btnClose->setBorderWidth(1);
    m_btnClose->setBorderColor(QColor(221, 221, 221));
    m_btnClose->setCornerRadius(4);
    m_btnClose->setAccessibilityLabel(m_btnClose->currentTitle());
    m_btnClose->addTarget(this, Control::TouchUpInside, [this](Control *) { actionClose(); });
    panel->addSubview(title);
    panel->addSubview(body);
    panel->addSubview(m_btnClose);
    addSubview(panel);
}

CurveHelperView::~CurveHelperView() = default;

void CurveHelperView::actionClose()
{
    removeFromSuperview();
    // The call can come from the button's own touch handler, so deletion waits for the event loop
    // instead of destroying the view while that handler still runs. Pointers to the view must not
    // be used after closing.
    deleteLater();
}
