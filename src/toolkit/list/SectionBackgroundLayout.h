#pragma once

#include "platform/ui/table/CollectionViewFlowLayout.h"

#include <QStringList>

// A flow layout that lays a decoration view behind whole sections. Each section takes the
// kind at its place in decorationViewOfKinds (cycling through them for all sections with
// alternateBackgrounds, else only the first sections get one); an empty kind means no
// background. A kind is also the name of the layout file its views come from.
class SectionBackgroundLayout : public CollectionViewFlowLayout
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SectionBackgroundLayout)

public:
    explicit SectionBackgroundLayout(QObject *parent = nullptr);
    ~SectionBackgroundLayout() override;

    bool alternateBackgrounds() const { return m_alternateBackgrounds; }
    void setAlternateBackgrounds(bool alternate);
    QStringList decorationViewOfKinds() const { return m_decorationViewOfKinds; }
    void setDecorationViewOfKinds(const QStringList &kinds);
    // The decoration attributes of the last preparation.
    QList<CollectionViewLayoutAttributes> itemAttributes() const { return m_itemAttributes; }

    void prepareLayout() override;
    QList<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF &rect) const override;

private:
    bool m_alternateBackgrounds = false;
    QStringList m_decorationViewOfKinds;
    QList<CollectionViewLayoutAttributes> m_itemAttributes;
};
