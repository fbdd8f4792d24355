#pragma once

#include "platform/ui/View.h"

// A square of an ExpandView, reused by its identifier.
class ExpandCell : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExpandCell)

public:
    ExpandCell(const QRectF &frame, const QString &reuseIdentifier);
    ~ExpandCell() override;

    QString identifier() const { return m_identifier; }
    void setIdentifier(const QString &identifier) { m_identifier = identifier; }

private:
    QString m_identifier;
};
