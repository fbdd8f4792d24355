#pragma once

#include "platform/ui/View.h"

#include <functional>

class Button;

// The header over the user's own classes, offering the classes open for sign-up.
class MoreTipsView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MoreTipsView)

public:
    explicit MoreTipsView(const QRectF &frame = QRectF(0, 0, 375, 40));
    ~MoreTipsView() override;

    static MoreTipsView *viewFromDefaultXib() { return new MoreTipsView; }

    std::function<void()> moreTipsBlock;
    void btnMoreTips();
    Button *button() const { return m_button; }

private:
    Button *m_button = nullptr;
};
