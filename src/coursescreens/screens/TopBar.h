#pragma once

#include "platform/ui/View.h"

// A plain bar view kept for the course pages; it adds nothing to a view.
class TopBar final : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TopBar)

public:
    using View::View;
};
