#pragma once

#include "platform/ui/View.h"

#include <QPointer>

#include <functional>

class Label;

// The strip that slides out under the home tab's navigation bar while the network is down,
// inviting the user to the downloaded courses. A tap runs `onTapBlock`.
class OfflineTipView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OfflineTipView)

public:
    static constexpr double height = 36;

    explicit OfflineTipView(const QRectF &frame = QRectF(0, 0, 375, height));

    Label *lblTips() const;
    const std::function<void()> &onTapBlock() const { return m_onTapBlock; }
    void setOnTapBlock(std::function<void()> block) { m_onTapBlock = std::move(block); }
    void handleTapGes();

    void awakeFromNib() override;

private:
    QPointer<Label> m_lblTips;
    std::function<void()> m_onTapBlock;
};
