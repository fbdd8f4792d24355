#pragma once

#include "platform/ui/View.h"

// A plain view under its own name, for layouts that name it.
class QZView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QZView)

public:
    explicit QZView(const QRectF &frame = QRectF());
    ~QZView() override;
};
