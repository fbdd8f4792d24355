/*
 * Declares a table row that displays one download model and reports pause and start taps to a
 * delegate. Whoever supplies the row sets both the model and the delegate; the model is read at
 * layout and when a button is tapped.
 */
#pragma once

#include "downloads/data/DownloadingCell2Model.h"
#include "downloads/screens/DownloadingCell2Delegate.h"
#include "platform/GuardedRef.h"
#include "platform/ui/table/TableViewCell.h"

class Button;
class ImageView;
class Label;
class ProgressBar;

// A row of the downloading tab: cover, title, state, progress with megabytes, and a pause or a
// start button.
class DownloadingCell2 final : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadingCell2)

public:
    static inline const QString identifier = QStringLiteral("DownloadingCell2");

    explicit DownloadingCell2(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~DownloadingCell2() override;

    DownloadingCell2Model::Ptr model() const { return m_model; }
    // Takes effect at the next layout pass, not at once.
    void setModel(const DownloadingCell2Model::Ptr &model);
    void setDelegate(DownloadingCell2Delegate *delegate) { m_delegate.reset(delegate); }
    // Both are run by the buttons and pass on the model's course id, so they do nothing while the
    // model or the delegate is missing.
    void pause();
    void start();

    ImageView *ivCover() const { return m_ivCover; }
    Label *lblTitle() const { return m_lblTitle; }
    Label *lblProgress() const { return m_lblProgress; }
    ProgressBar *pvDownload() const { return m_pvDownload; }
    Label *lblState() const { return m_lblState; }
    Button *btnStart() const { return m_btnStart; }
    Button *btnPause() const { return m_btnPause; }
    View *vBottomLine() const { return m_vBottomLine; }

    void layoutSubviews() override;

private:
    // Null until setModel is called; layoutSubviews then sets frames only.
    DownloadingCell2Model::Ptr m_model;
    GuardedRef<DownloadingCell2Delegate> m_delegate;
    // The views from here on are made in the constructor and placed under the content view, and
    // the pointers are not changed afterwards.
    ImageView *m_ivCover = nullptr;
    Label *m_lblTitle = nullptr;
    Label *m_lblProgress = nullptr;
    ProgressBar *m_pvDownload = nullptr;
    Label *m_lblState = nullptr;
    Button *m_btnStart = nullptr;
    Button *m_btnPause = nullptr;
    View *m_vBottomLine = nullptr;
};
