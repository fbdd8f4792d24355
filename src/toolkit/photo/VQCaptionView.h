#pragma once

#include "platform/ui/View.h"

class Label;
class VQPhoto;

// A photo's caption over the bottom of its page: white text on a dark band, as tall as the
// text needs at the page's width.
class VQCaptionView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VQCaptionView)

public:
    static constexpr double padding = 10;

    explicit VQCaptionView(VQPhoto *photo);
    ~VQCaptionView() override;

    Label *label() const { return m_label; }
    QSizeF sizeThatFits(const QSizeF &size) const override;
    void layoutSubviews() override;

private:
    Label *m_label = nullptr;
};
