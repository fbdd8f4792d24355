#pragma once

#include "platform/ui/View.h"

// The hint over the chat chooser's tree.
class ChooseGroupHeader : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChooseGroupHeader)

public:
    static constexpr double height = 36;

    explicit ChooseGroupHeader(const QRectF &frame = QRectF(0, 0, 375, height));
    ~ChooseGroupHeader() override;
};
