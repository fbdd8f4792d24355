#pragma once

#include "platform/ui/table/TableViewCell.h"
#include "toolkit/picker/XPAssetsGroup.h"

// A row of the album list: the album's poster 78 points tall, its name and its count.
class XPAssetsGroupViewCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XPAssetsGroupViewCell)

public:
    explicit XPAssetsGroupViewCell(CellStyle style = CellStyle::Subtitle, const QString &reuseIdentifier = QString());
    ~XPAssetsGroupViewCell() override;

    XPAssetsGroupPtr assetsGroup() const { return m_group; }
    void bind(const XPAssetsGroupPtr &group);

private:
    XPAssetsGroupPtr m_group;
};
