#pragma once

#include "platform/ui/View.h"

// A view of a collection view that goes back to a reuse queue when it leaves the screen:
// cells, section headers and footers, decoration views.
class CollectionReusableView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CollectionReusableView)

public:
    explicit CollectionReusableView(const QRectF &frame = QRectF());
    ~CollectionReusableView() override;

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString &identifier) { m_reuseIdentifier = identifier; }
    virtual void prepareForReuse();

private:
    QString m_reuseIdentifier;
};
