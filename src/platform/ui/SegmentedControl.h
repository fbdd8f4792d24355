#pragma once

#include "platform/ui/Control.h"

#include <QFont>
#include <QStringList>

// A row of titled segments of which one is chosen. Choosing another by touch sends
// ValueChanged; setting the index in code sends nothing to targets. Assistive tools read it as
// a list of page tabs named by its accessibility label and hear every switch.
class SegmentedControl : public Control
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SegmentedControl)

public:
    static constexpr int noSegment = -1;

    explicit SegmentedControl(const QStringList &titles = {});
    ~SegmentedControl() override;

    int numberOfSegments() const { return int(m_titles.size()); }
    QString titleForSegment(int index) const { return m_titles.value(index); }
    void setTitle(const QString &title, int index);
    void insertSegment(const QString &title, int index);
    void removeSegment(int index);
    void removeAllSegments();

    int selectedSegmentIndex() const { return m_selected; }
    // Out of range: no segment.
    void setSelectedSegmentIndex(int index);
    // The segment under a point of the control, or noSegment.
    int segmentAt(const QPointF &point) const;
    // Where a segment lies, in the control's own coordinates.
    QRectF segmentRect(int index) const;
    // Chooses a segment as a tap on it would: ValueChanged when the choice changes.
    void chooseSegment(int index);

    QFont font() const { return m_font; }
    void setFont(const QFont &font);

    // The colour the chosen segment's title is written in over the tint.
    QColor selectedTitleColor() const;

    QSizeF sizeThatFits(const QSizeF &size) const override;
    void touchesEnded(const Touch &touch) override;
    void drawRect(QPainter &painter, const QRectF &rect) override;

protected:
    // Left and Right choose the neighbouring segment, as a tap on it would.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Makes `index` the chosen segment and tells assistive tools of the switch.
    void select(int index);

    QStringList m_titles;
    int m_selected = noSegment;
    QFont m_font;
};
