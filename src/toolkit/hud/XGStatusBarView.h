#pragma once

#include "platform/ui/View.h"

#include <QPointer>

class ActivityIndicator;
class ImageView;
class Label;

// The banner's strip: a small icon at the left, the text, and an activity indicator made
// when first asked for.
class XGStatusBarView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XGStatusBarView)

public:
    explicit XGStatusBarView(const QRectF &frame = QRectF());
    ~XGStatusBarView() override;

    Label *textLabel();
    ImageView *icon();
    ActivityIndicator *activityIndicatorView();
    bool hasActivityIndicator() const { return !m_activityIndicatorView.isNull(); }
    double textVerticalPositionAdjustment() const { return m_textVerticalPositionAdjustment; }
    void setTextVerticalPositionAdjustment(double adjustment);

    void layoutSubviews() override;

private:
    QPointer<Label> m_textLabel;
    QPointer<ImageView> m_icon;
    QPointer<ActivityIndicator> m_activityIndicatorView;
    double m_textVerticalPositionAdjustment = 0;
};
