#pragma once

#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "training/screens/TrainingSignItemViewDelegate.h"

#include <QList>
#include <QPointer>

#include <memory>

class TrainingSignItemView;
class TrainingSignModel;

// The attendance slots of a class as horizontal pages, one per slot, opening on the first
// slot not yet signed in (the last when all are settled). A sign-in that settles a slot
// moves on to the next one.
class TrainingSignView : public View, public TrainingSignItemViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingSignView)

public:
    explicit TrainingSignView(const QRectF &frame = QRectF(0, 0, 375, 137));
    ~TrainingSignView() override;

    QList<std::shared_ptr<TrainingSignModel>> signings() const { return m_signings; }
    // Shows one page per slot, the pages already made filled again; set trainId first, each
    // page copies it.
    void setSignings(const QList<std::shared_ptr<TrainingSignModel>> &signings);
    qint64 trainId = 0;

    void showPanelAtPageControl();
    void scrollViewDidEndDecelerating();
    void trainingSignItemViewDidChangeStatusOfSign(TrainingSignItemView *view,
                                                   const std::shared_ptr<TrainingSignModel> &sign) override;

    ScrollView *scrollView() const { return m_scrollView; }
    PageControl *pageControl() const { return m_pageControl; }
    QList<TrainingSignItemView *> pages() const;
    int openingPage() const { return m_openingPage; }

private:
    QList<std::shared_ptr<TrainingSignModel>> m_signings;
    QPointer<ScrollView> m_scrollView;
    QPointer<PageControl> m_pageControl;
    int m_openingPage = -1;
};
