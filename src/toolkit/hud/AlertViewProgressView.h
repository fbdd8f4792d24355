#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/View.h"
#include "toolkit/hud/AlertViewProgressViewDelegate.h"

#include <QPointer>

class Button;
class Control;
class ProgressBar;

// A modal download panel: "正在下载", a progress bar the holder drives, and "取消下载",
// which asks the delegate to stop.
class AlertViewProgressView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertViewProgressView)

public:
    explicit AlertViewProgressView(const QRectF &frame);
    ~AlertViewProgressView() override;

    // Not owned: forgotten when a QObject delegate goes.
    AlertViewProgressViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(AlertViewProgressViewDelegate *delegate) { m_delegate.reset(delegate); }
    ProgressBar *progressView() const;
    View *box() const;
    Button *cancelButton() const;
    bool isCancleClick() const { return m_isCancleClick; }
    void setIsCancleClick(bool clicked) { m_isCancleClick = clicked; }

    void btnCancle(Control *sender);

private:
    GuardedRef<AlertViewProgressViewDelegate> m_delegate;
    QPointer<ProgressBar> m_progressView;
    QPointer<View> m_box;
    QPointer<Button> m_cancelButton;
    bool m_isCancleClick = false;
};
