#pragma once

#include "platform/ui/View.h"

class ImageView;
class Label;

// A section header of a to-do list grouped by kind: an image and the kind's title.
class NotiHeader : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotiHeader)

public:
    static constexpr double kHeight = 35;

    explicit NotiHeader(const QRectF &frame = QRectF(0, 0, 375, kHeight));
    ~NotiHeader() override;
    // The header as its layout file makes it: on a grey ground.
    static NotiHeader *loadFromNib();

    ImageView *vImage() const { return m_vImage; }
    Label *lblNotiTypeTitle() const { return m_lblNotiTypeTitle; }

private:
    ImageView *m_vImage = nullptr;
    Label *m_lblNotiTypeTitle = nullptr;
};
