#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/View.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <memory>

class ExpandCell;
class ExpandViewDataSource;

// A strip of equal squares (as high as the strip) from a data source, left to right after
// the placeholder, with cells reused by identifier. Each layout pass first returns the
// cells of the pass before to their reuse stacks, so a data source that dequeues gets them
// back and cells never pile up. With autoFitContent the strip then fits itself to its
// content.
class ExpandView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExpandView)

public:
    explicit ExpandView(const QRectF &frame = QRectF());
    ~ExpandView() override;

    void awakeFromNib() override;

    // Owned when set as a shared pointer; a plain pointer is not owned (one that is a
    // QObject is forgotten when it is destroyed).
    ExpandViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(ExpandViewDataSource *dataSource);
    void setDataSource(std::shared_ptr<ExpandViewDataSource> dataSource);
    View *placeholder() const { return m_placeholder; }
    void setPlaceholder(View *placeholder);
    bool autoFitContent() const { return m_autoFitContent; }
    void setAutoFitContent(bool autoFit) { m_autoFitContent = autoFit; }

    QList<ExpandCell *> viewsUseing() const;
    int reusableCount(const QString &identifier) const;

    void reloadData();
    // The last cell waiting under the identifier, taken off its stack; none when empty.
    ExpandCell *dequeueCellWithIdenifier(const QString &identifier);
    void pushCellToUseingStack(ExpandCell *cell);
    void pushCellsToReuseStack();

    int numberOfViews() const;
    double paddingForSubViews() const;
    double heightForSubView() const;
    double widthForSubView() const;

    void layoutSubviews() override;
    // The union of the subviews' frames with the origin; the asked size is ignored.
    QSizeF sizeThatFits(const QSizeF &size) const override;

private:
    void setupStuffs();
    QList<QPointer<ExpandCell>> &reuseQueueForIdentier(const QString &identifier);

    QList<QPointer<ExpandCell>> m_viewsUseing;
    QHash<QString, QList<QPointer<ExpandCell>>> m_reusePool;
    bool m_autoFitContent = true;
    GuardedRef<ExpandViewDataSource> m_dataSource;
    std::shared_ptr<ExpandViewDataSource> m_ownedDataSource;
    QPointer<View> m_placeholder;
};
