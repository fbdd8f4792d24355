#pragma once

#include "toolkit/container/KvTabBarView.h"

#include <QList>
#include <QPointer>

// The top-tab bar with a short grey line between neighbouring tabs.
class KvSplitTabBar : public KvTabBarView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvSplitTabBar)

public:
    explicit KvSplitTabBar(const QRectF &frame = QRectF());
    ~KvSplitTabBar() override;

    // The separators, left to right.
    QList<View *> separators() const;

    void layoutSubviews() override;

private:
    QList<QPointer<View>> m_separators;
};
