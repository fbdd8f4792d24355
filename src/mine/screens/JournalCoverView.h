#pragma once

#include "platform/ui/View.h"

class ImageView;
class QUrl;

// A magazine's cover on the shelf, 10 points in from either side of its page.
class JournalCoverView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JournalCoverView)

public:
    explicit JournalCoverView(const QRectF &frame = QRectF());
    ~JournalCoverView() override;

    ImageView *coverImg() const { return m_coverImg; }
    void setImageWithURL(const QUrl &url, const QString &placeholderName);

protected:
    void layoutSubviews() override;

private:
    ImageView *m_coverImg = nullptr;
};
