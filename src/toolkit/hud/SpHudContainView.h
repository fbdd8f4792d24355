#pragma once

#include "platform/ui/View.h"

#include <QPointer>

class Label;

// The visible box of the simple prompt: a title and a description.
class SpHudContainView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpHudContainView)

public:
    explicit SpHudContainView(const QRectF &frame = QRectF());
    ~SpHudContainView() override;

    Label *lblTitle() const;
    Label *lblText() const;

private:
    QPointer<Label> m_lblTitle;
    QPointer<Label> m_lblText;
};
