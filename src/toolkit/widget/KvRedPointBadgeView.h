#pragma once

#include "toolkit/widget/KvBadgeView.h"

// A round dot of a given radius: red with a thin white rim unless told otherwise.
class KvRedPointBadgeView : public KvBadgeView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvRedPointBadgeView)

public:
    explicit KvRedPointBadgeView(qint64 radius);
    ~KvRedPointBadgeView() override;

    static KvRedPointBadgeView *redBadgeWithRadius(qint64 radius);

    qint64 radius() const { return m_radius; }
    void setRadius(qint64 radius);
    QColor pointColor() const { return m_pointColor; }
    void setPointColor(const QColor &color);
    // The rim: the view's own borderColor and borderWidth.

private:
    qint64 m_radius = 0;
    QColor m_pointColor;
};
