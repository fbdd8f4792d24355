#pragma once

#include "platform/ui/View.h"

// A badge placed once on a view and then shown or hidden.
class KvBadgeView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvBadgeView)

public:
    explicit KvBadgeView(const QRectF &frame = QRectF());
    ~KvBadgeView() override;

    void show();
    void hide();
};
