/*
 * Keeps an offline tip in step with the network. The constructor subscribes to the shared
 * reachability monitor; losing the network slides the tip out below the bar, and either kind of
 * connection takes it away. The tip is created on demand, lives beside the bar in the bar's
 * superview rather than inside it, and is kept for reuse after it is hidden. Owners can also show
 * or hide it themselves.
 */
#include "core/offline/OffLineNavBar.h"

#include "core/offline/OfflineTipView.h"
#include "platform/ReachabilityMonitor.h"
#include "platform/ui/Animator.h"
#include "toolkit/view/ViewXib.h"

OffLineNavBar::OffLineNavBar(const QRectF &frame)
    : NavigationBar(frame)
{
    setupParam();
}

// The weak pointer is already null if the superview deleted the tip first. A tip that was made but
// never shown, or was hidden, has no superview, so this is where it is freed.
OffLineNavBar::~OffLineNavBar()
{
    // A tip under the bar belongs to the bar's superview; take it along.
    if (m_offlineTip && !m_offlineTip->isDescendantOfView(this))
        delete m_offlineTip.data();
}

void OffLineNavBar::setupParam()
{
    m_duration = 0.5;
    addObserveForNetwork();
}

void OffLineNavBar::addObserveForNetwork()
{
    // With the bar as context, the connection ends when the bar is destroyed. A state reached
    // before this call is not replayed.
    connect(ReachabilityMonitor::sharedMonitor(), &ReachabilityMonitor::statusChanged, this,
            [this](ReachabilityMonitor::Status status) {
                switch (status) {
                case ReachabilityMonitor::Status::NotReachable:
                    showOfflineTipView(true);
                    break;
                case ReachabilityMonitor::Status::ReachableViaWWAN:
                case ReachabilityMonitor::Status::ReachableViaWiFi:
                    hideOfflineTipView();
                    break;
                // An unknown state is no proof either way, so the tip stays as it is.
                case ReachabilityMonitor::Status::Unknown:
                    break;
                }
            });
}

OfflineTipView *OffLineNavBar::offlineTip()
{
    if (!m_offlineTip) {
        m_offlineTip = ViewXib::viewFromDefaultXib<OfflineTipView>();
        if (!m_offlineTip)
            m_offlineTip = new OfflineTipView;
    }
    return m_offlineTip;
}

bool OffLineNavBar::isTipVisible() const
{
    return m_offlineTip && m_offlineTip->superview();
}

void OffLineNavBar::showOfflineTipView(bool)
{
    // The rule is asked before the tip is created; with no rule set the tip may show.
    if (m_shouldShowOfflineTip && !m_shouldShowOfflineTip())
        return;
    OfflineTipView *tip = offlineTip();
    QRectF start = tip->frame();
    start.setWidth(frame().width());
    if (View *host = superview()) {
        // A tip already in place keeps its position and animates from there. With the bar's bottom
        // at 64 and a tip 36 high, a new one starts at 28 and ends at 64.
        if (tip->superview() != host) {
            // Behind the bar, so it slides out from under it.
            start.moveTop(frame().bottom() - start.height());
            tip->setFrame(start);
            host->insertSubviewBelow(tip, this);
        }
    }
    QRectF end = tip->frame();
    end.moveTop(frame().bottom());
    Animator::animate(m_duration, [tip, end] { tip->setFrame(end); });
}

void OffLineNavBar::hideOfflineTipView()
{
    if (!m_offlineTip)
        return;
    // Stops a running slide before the tip leaves its superview. The object itself survives for
    // the next show.
    Animator::removeAllAnimations(m_offlineTip);
    m_offlineTip->removeFromSuperview();
}
