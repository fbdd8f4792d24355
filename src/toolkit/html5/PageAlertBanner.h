#pragma once

#include "platform/ui/View.h"

#include <QPointer>
#include <QTimer>

class Label;

// A strip over the top of a page's screen that shows what the page must say at once ("考试剩余时间
// 5分钟", "考试时间到，正在自动交卷") for a few seconds, told to assistive tools as an alert as it
// shows. The web engine tells the accessibility bus nothing of a page's alert regions, so a
// page hands such a notice to its host (the "announce" bridge handler of HtmlBaseController).
class PageAlertBanner final : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageAlertBanner)

public:
    // How long a notice shows.
    static constexpr int kShownMs = 5000;

    explicit PageAlertBanner(const QRectF &frame = QRectF());
    ~PageAlertBanner() override;

    QString text() const;
    // Shows the text (in place of one shown) and tells it, then hides after kShownMs.
    void showText(const QString &text);

    void layoutSubviews() override;

private:
    QPointer<Label> m_label;
    QTimer m_hideTimer;
};
