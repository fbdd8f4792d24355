#pragma once

#include "platform/controllers/NavigationBar.h"

#include <QPointer>

#include <functional>

class OfflineTipView;

// A navigation bar that follows reachability: when the network goes away the offline tip
// slides out from under it, when it comes back the tip goes at once.
class OffLineNavBar : public NavigationBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OffLineNavBar)

public:
    explicit OffLineNavBar(const QRectF &frame = QRectF(0, 20, 375, height));
    ~OffLineNavBar() override;

    // Made on first use and reused.
    OfflineTipView *offlineTip();
    double duration() const { return m_duration; }
    void setDuration(double seconds) { m_duration = seconds; }
    // When set and answering NO, the tip stays hidden.
    const std::function<bool()> &shouldShowOfflineTip() const { return m_shouldShowOfflineTip; }
    void setShouldShowOfflineTip(std::function<bool()> rule) { m_shouldShowOfflineTip = std::move(rule); }
    bool isShown() const { return m_isShown; }
    void setIsShown(bool shown) { m_isShown = shown; }

    void showOfflineTipView(bool animated);
    void hideOfflineTipView();
    // Whether the tip is in a view (shown or sliding out).
    bool isTipVisible() const;

private:
    void setupParam();
    void addObserveForNetwork();

    QPointer<OfflineTipView> m_offlineTip;
    double m_duration = 0.5;
    std::function<bool()> m_shouldShowOfflineTip;
    bool m_isShown = false;
};
