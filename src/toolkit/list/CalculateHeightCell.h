#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

#include <QList>
#include <QRectF>

// A cell whose row height is measured from its laid-out content. It keeps the frames its
// content view's subviews had when it was loaded from its layout and puts them back before
// every reuse, update and measurement, so a row always starts from the layout's geometry;
// a subclass fills its views (and moves them) in updateCellWithObject. The height is the
// bottom edge of the visible content plus a margin (5 unless a subclass says otherwise).
class CalculateHeightCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalculateHeightCell)

public:
    explicit CalculateHeightCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CalculateHeightCell() override;

    void awakeFromNib() override;
    void prepareForReuse() override;

    void storeSubViewFrame();
    void restoreSubViewFrame();
    // The frames kept are those of the view's direct subviews: they are what restoring puts
    // back, one frame per direct subview in order.
    void recursionStoreSubViewFrame(View *view);
    void recursionRestoreSubViewFrame(View *view);

    // Fills the cell's views from the object; empty here.
    virtual void updateCellWithObject(KWCellObject *object);
    bool shouldUpdateCellWithObject(KWCellObject *object) override;

    float rowHeightWithObj(KWCellObject *object);
    // Whether the cell is being filled only to measure a row (in rowHeightWithObj): what it
    // shows is never drawn then, so a subclass starts no picture loads for it.
    bool isMeasuring() const { return m_measuring; }
    float minHeightFromSubViewFrames();
    // Collects the frames of the visible views under `view`, in content view coordinates.
    void subViewFrame(View *view);
    virtual double calculatedContentHeightFromSubviewFrames();

    QList<QRectF> arrRawSubViewFrames() const { return m_arrRawSubViewFrames; }
    void setArrRawSubViewFrames(const QList<QRectF> &frames) { m_arrRawSubViewFrames = frames; }
    QList<QRectF> arrNewSubViewFrames() const { return m_arrNewSubViewFrames; }
    void setArrNewSubViewFrames(const QList<QRectF> &frames) { m_arrNewSubViewFrames = frames; }
    qint64 subViewIdx() const { return m_subViewIdx; }
    void setSubViewIdx(qint64 index) { m_subViewIdx = index; }

private:
    void collect(View *view, const QPointF &origin);

    QList<QRectF> m_arrRawSubViewFrames;
    QList<QRectF> m_arrNewSubViewFrames;
    qint64 m_subViewIdx = 0;
    bool m_measuring = false;
};
