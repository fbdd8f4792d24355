#pragma once

#include "platform/ui/table/CollectionViewCell.h"

class ImageView;

// A tile with only an icon, for adding a function; nothing fills it yet.
class AddCell : public CollectionViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddCell)

public:
    explicit AddCell(const QRectF &frame = QRectF(0, 0, 80, 90));
    ~AddCell() override;

    ImageView *vModuleIcon() const { return m_vModuleIcon; }

private:
    ImageView *m_vModuleIcon = nullptr;
};
